// The test programs' main: every test suite starts from the demo's state as at process start, as
// it does when CTest runs each test in a process of its own, so a whole program also passes as
// one process.
#include <gtest/gtest.h>

#include "demo/core/demo_state.h"

namespace {

class FreshDemoState : public ::testing::EmptyTestEventListener {
    void OnTestSuiteStart(const ::testing::TestSuite&) override { resetDemoState(demoState()); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshDemoState);
    return RUN_ALL_TESTS();
}
