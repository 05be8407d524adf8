// Each test makes its own Qt application object, or has the toolkit make one,
// so none is made here: there is one per process at a time.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
