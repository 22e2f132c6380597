#pragma once

#include <array>
#include <filesystem>
#include <linux/capability.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrin {

/// While it lives, this thread keeps to the permissions of files and folders, as a player's account does, even as root.
class KeepingToPermissions {
public:
    KeepingToPermissions() {
        syscall(SYS_capget, &header_, usual_.data());
        auto reduced = usual_;
        reduced[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, reduced.data());
    }
    KeepingToPermissions(const KeepingToPermissions&) = delete;
    ~KeepingToPermissions() { syscall(SYS_capset, &header_, usual_.data()); }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

/// While it lives, the file or folder has none of the permissions given, and they hold.
class WithoutPermissions {
public:
    WithoutPermissions(std::string path, std::filesystem::perms taken) : path_(std::move(path)), taken_(taken) {
        std::filesystem::permissions(path_, taken_, std::filesystem::perm_options::remove);
    }
    WithoutPermissions(const WithoutPermissions&) = delete;
    ~WithoutPermissions() { std::filesystem::permissions(path_, taken_, std::filesystem::perm_options::add); }

private:
    std::string path_;
    std::filesystem::perms taken_;
    KeepingToPermissions keeping_;
};

} // namespace kestrin
