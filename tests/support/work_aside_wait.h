#pragma once

#include <gtest/gtest.h>

#include <QTest>

#include "ui/support/sliced_work.h"
#include "ui/support/work_aside.h"

namespace tessary::test {

// Runs the event loop until the work aside and the sliced work, and what
// they end in, are done.
inline void WaitForWorkAside(const ui::WorkAside& aside) {
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !aside.underWay() && !ui::SlicedWorkUnderWay(); }, 20000))
        << "work aside still under way";
}

}  // namespace tessary::test
