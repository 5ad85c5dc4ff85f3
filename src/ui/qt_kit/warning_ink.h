#pragma once

#include <QColor>

namespace tessary::ui {

// The colour in which the window writes a designer's lining that does not
// hold, wherever it names one.
inline const QColor kWarningInk(0xa0, 0x26, 0x26);

}  // namespace tessary::ui
