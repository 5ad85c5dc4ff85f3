#include <gtest/gtest.h>

#include <QApplication>

// The widgets of a test program need one application object for all tests;
// this main takes the place of GoogleTest's own.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
