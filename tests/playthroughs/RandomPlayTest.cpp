#include "drive/Driver.hpp"
#include "support/runtime/HeadlessTest.hpp"

#include <sstream>

namespace kestrin {
namespace {

class RandomPlayTest : public testing::Test, public TestFolders {};

/// docs/driver.md tells how to play another seed, and for longer.
TEST_F(RandomPlayTest, NothingBreaksLeaksOrTrapsThePlayer) {
    std::ostringstream output;
    LaunchOptions options{{builtContentRoot(), store.path()}, {800, 480}};
    options.runtime.seed = 1;
    Driver driver(options, output);
    ASSERT_TRUE(driver.start());

    // An exception in a handler is only reported.
    testing::internal::CaptureStderr();
    const Result<> outcome = driver.run("random 1 240");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(outcome) << outcome.reason();
}

} // namespace
} // namespace kestrin
