#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "ui/support/work_aside.h"

namespace tessary::test {

// Runs the event loop until the work aside, and what it ends in, are done.
inline void WaitForWorkAside(const ui::WorkAside& aside) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !aside.underWay(); }, 20000))
        << "work aside still under way";
}

}  // namespace tessary::test
