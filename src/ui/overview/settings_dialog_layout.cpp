/*
 * Stacks the widgets that several settings dialogs have in common around the caller's help label
 * and form, and connects the buttons. The dialog owns what is made here, so the returned pointers
 * hold only as long as it does.
 */
#include "ui/overview/settings_dialog_layout.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary::ui {

SettingsDialogParts LayOutSettingsDialog(QDialog& dialog, QLabel* help, QFormLayout* form,
                                         const char* refusalName,
                                         const std::function<void()>& restoreDefaults) {
    help->setWordWrap(true);
    auto* useAsDefault = new QCheckBox(QStringLiteral("Use as &Default for New Projects"), &dialog);
    useAsDefault->setObjectName(QStringLiteral("useAsDefault"));
    auto* refusal = new QLabel(&dialog);
    refusal->setObjectName(QString::fromLatin1(refusalName));
    refusal->setWordWrap(true);
    refusal->setStyleSheet(QStringLiteral("color: #b01c1c"));
    // Hidden widgets take no room in the layout, so no gap shows until the caller sets a text and
    // shows the label.
    refusal->hide();

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults,
        &dialog);
    buttons->setObjectName(QStringLiteral("buttons"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // This button triggers neither accepted nor rejected, so it needs a connection of its own and
    // leaves the dialog open. The connection keeps a copy of the function, whose captures must
    // last as long as the dialog.
    QObject::connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked,
                     &dialog, restoreDefaults);

    // Made on the dialog, the layout also takes over the help label and the form's widgets as the
    // dialog's children.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(help);
    layout->addLayout(form);
    layout->addWidget(useAsDefault);
    layout->addWidget(refusal);
    layout->addWidget(buttons);
    return {useAsDefault, refusal};
}

}  // namespace tessary::ui
