/*
 * Supplies the program line and the local date in ISO form as standard strings.
 */
#include "ui/sheets/sheet_header.h"

#include <QDate>

#include "ui/common/program_identity.h"

namespace tessary::ui {

std::string ProgramLine() {
    return WindowCaption();
}

std::string TodayText() {
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

}  // namespace tessary::ui
