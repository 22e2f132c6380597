#pragma once

#include "runtime/core/Trackable.hpp"
#include "runtime/core/Value.hpp"

#include <functional>
#include <optional>

namespace kestrin {

/// A shared object whose fields can be read and set by name: by layouts, by tweens and by tools.
/// Always made with std::make_shared.
class Object : public Trackable, public std::enable_shared_from_this<Object> {
public:
    Object();
    ~Object() override;

    /// Nothing when the object has no such field.
    virtual std::optional<Value> getField(std::string_view name) const;

    /// Converts the value to the field's type. A name that is not declared becomes a new field, holding the value as
    /// it is; a read-only field stays as it was.
    virtual void setField(std::string_view name, const Value& value);

    bool hasField(std::string_view name) const { return getField(name).has_value(); }

    /// Lets code and tools reach another object by a name of this one's, for as long as that object lives and
    /// `isHeld` (given that object) says it still belongs here. As a field the member reads as that object's `name`
    /// field, or as the member's own name where that is empty. Holding or setting the name again replaces it.
    void holdMember(std::string name, const std::shared_ptr<Object>& object,
                    std::function<bool(const Object&)> isHeld = {});
    /// Null when no object is held by that name, or it has gone.
    Object* member(std::string_view name) const;

    std::shared_ptr<const void> retain() const override { return weak_from_this().lock(); }

    /// How many objects exist, for finding leaks.
    static std::size_t liveCount();

protected:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    void declareField(std::string name, double& member);
    void declareField(std::string name, int& member);
    void declareField(std::string name, bool& member);
    void declareField(std::string name, std::string& member);
    /// A computed field; read-only without a setter.
    void declareField(std::string name, Getter get, Setter set = {});

private:
    struct DeclaredField {
        std::string name;
        Getter get;
        Setter set;
    };

    struct HeldMember {
        std::string name;
        std::weak_ptr<Object> object;
        std::function<bool(const Object&)> isHeld;
    };

    const DeclaredField* findDeclared(std::string_view name) const;

    std::vector<DeclaredField> declared_;
    std::vector<HeldMember> members_;
    Value added_;
};

/// A share in an object, as its own type.
template <std::derived_from<Object> T>
std::shared_ptr<T> share(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

} // namespace kestrin
