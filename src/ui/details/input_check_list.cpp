/*
 * Shows the remarks on the input fields as rows with an icon, and reports the field of a remark
 * when its row is activated. The row of a check stores its field as item data. The project note
 * and the line for an empty list store none, and activating them therefore does nothing.
 */
#include "ui/details/input_check_list.h"

#include <QStyle>

namespace tessary::ui {
namespace {

constexpr int kFieldRole = Qt::UserRole;

}  // namespace

// Advice leaves the switch for the last return, so a severity outside the listed ones would also
// read as a note.
std::string CheckLine(const InputCheck& check) {
    switch (check.severity) {
        case CheckSeverity::Problem:
            return "Problem: " + check.text;
        case CheckSeverity::Warning:
            return "Warning: " + check.text;
        case CheckSeverity::Advice:
            break;
    }
    return "Note: " + check.text;
}

InputCheckList::InputCheckList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("inputCheckList"));
    setAccessibleName(QStringLiteral("Input checks"));
    setWordWrap(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QVariant field = item->data(kFieldRole);
        if (field.isValid()) {
            emit fieldChosen(static_cast<InputField>(field.toInt()));
        }
    });
    setChecks({});
}

void InputCheckList::setChecks(const std::vector<InputCheck>& checks,
                               const std::optional<std::string>& projectNote) {
    // Equal input leaves the rows alone, which keeps the selection and the scroll position. The
    // test on count lets the constructor's call through: nothing differs yet, but the line for an
    // empty list still has to be added.
    if (checks == checks_ && projectNote == projectNote_ && count() > 0) {
        return;
    }
    checks_ = checks;
    projectNote_ = projectNote;
    clear();
    if (projectNote) {
        auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_MessageBoxInformation),
                                         QString::fromStdString("Note: " + *projectNote), this);
        item->setToolTip(QStringLiteral("Never stops Calculate."));
    }
    if (checks.empty() && !projectNote) {
        auto* item = new QListWidgetItem(QStringLiteral("No remarks on the inputs."), this);
        // Without the selectable flag the line looks normal but cannot be picked like a remark.
        item->setFlags(Qt::ItemIsEnabled);
        return;
    }
    for (const InputCheck& check : checks) {
        // Problems and warnings share the warning icon; only the prefix of the text tells them
        // apart.
        const bool problem = check.severity != CheckSeverity::Advice;
        auto* item =
            new QListWidgetItem(style()->standardIcon(problem ? QStyle::SP_MessageBoxWarning
                                                              : QStyle::SP_MessageBoxInformation),
                                QString::fromStdString(CheckLine(check)), this);
        item->setData(kFieldRole, static_cast<int>(check.field));
        item->setToolTip(QStringLiteral("Never stops Calculate. Double-click to go to the field."));
    }
}

}  // namespace tessary::ui
