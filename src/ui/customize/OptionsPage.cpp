/*
 * Builds the options page from the model's options and writes each control change back at once. A
 * shared helper copies the current options, edits one field and calls SetOptions. The
 * full-menus-after-delay box is disabled while always-full-menus is checked, both at start and on
 * each toggle. Resetting the usage data asks for confirmation first.
 */
#include "ui/customize/OptionsPage.h"

#include "ui/customize/ControlLabel.h"
#include "ui/customize/CustomizationManager.h"
#include "ui/customize/CustomizeStrings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

OptionsPage::OptionsPage(CustomizationManager& manager, QWidget* parent) : QWidget(parent)
{
    Customization& model = manager.Model();
    const CustomizeOptions& options = model.Options();
    auto* alwaysFull = new QCheckBox(CustomizeStrings::AlwaysFullMenus(), this);
    auto* afterDelay = new QCheckBox(CustomizeStrings::FullMenusAfterDelay(), this);
    auto* resetUsage = new QPushButton(CustomizeStrings::ResetUsage(), this);
    auto* textLabels = new QCheckBox(CustomizeStrings::TextLabels(), this);
    auto* animation = new QComboBox(this);
    animation->addItems(CustomizeStrings::MenuAnimations());
    auto* shadows = new QCheckBox(CustomizeStrings::MenuShadows(), this);

    alwaysFull->setChecked(options.alwaysFullMenus);
    afterDelay->setChecked(options.fullMenusAfterDelay);
    // Waiting to expand means nothing while menus are always full, so the box is disabled, though
    // its value is kept.
    afterDelay->setEnabled(!options.alwaysFullMenus);
    textLabels->setChecked(options.textLabels);
    // The combo's items must be in the order of the MenuAnimation enumerators, since the index is
    // cast straight to the enum and back.
    animation->setCurrentIndex(static_cast<int>(options.menuAnimation));
    shadows->setChecked(options.menuShadows);

    // Each edit starts from the model's current options rather than the snapshot above, so a
    // change made elsewhere in between is not overwritten.
    const auto change = [&model](const std::function<void(CustomizeOptions&)>& edit) {
        CustomizeOptions changed = model.Options();
        edit(changed);
        model.SetOptions(changed);
    };
    // [=] copies the widget pointers and the change helper into the lambda, so it keeps working
    // after the constructor's locals are gone.
    connect(alwaysFull, &QCheckBox::toggled, this, [=](bool on) {
        afterDelay->setEnabled(!on);
        change([on](CustomizeOptions& o) { o.alwaysFullMenus = on; });
    });
    connect(afterDelay, &QCheckBox::toggled, this,
            [=](bool on) { change([on](CustomizeOptions& o) { o.fullMenusAfterDelay = on; }); });
    connect(textLabels, &QCheckBox::toggled, this,
            [=](bool on) { change([on](CustomizeOptions& o) { o.textLabels = on; }); });
    connect(animation, &QComboBox::currentIndexChanged, this, [=](int index) {
        change([index](CustomizeOptions& o) { o.menuAnimation = static_cast<CustomizeOptions::MenuAnimation>(index); });
    });
    connect(shadows, &QCheckBox::toggled, this,
            [=](bool on) { change([on](CustomizeOptions& o) { o.menuShadows = on; }); });
    // The usage data is reset only after a Yes answer.
    connect(resetUsage, &QPushButton::clicked, this, [this, &model] {
        if (QMessageBox::question(this, CustomizeStrings::OptionsPage(), CustomizeStrings::ConfirmResetUsage())
            == QMessageBox::Yes)
            model.Usage().Reset();
    });

    auto* personalized = new QGroupBox(CustomizeStrings::PersonalizedMenus(), this);
    auto* personalizedLayout = new QVBoxLayout(personalized);
    personalizedLayout->addWidget(alwaysFull);
    personalizedLayout->addWidget(afterDelay);
    // The reset button keeps its own width at the left instead of stretching across the group.
    personalizedLayout->addWidget(resetUsage, 0, Qt::AlignLeft);
    auto* other = new QGroupBox(CustomizeStrings::Other(), this);
    auto* otherLayout = new QFormLayout(other);
    otherLayout->addRow(textLabels);
    otherLayout->addRow(ControlLabel(CustomizeStrings::MenuAnimation(), animation, other), animation);
    otherLayout->addRow(shadows);
    auto* quickArrange = new QLabel(CustomizeStrings::QuickArrangeHint(), other);
    quickArrange->setWordWrap(true);
    otherLayout->addRow(quickArrange);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(personalized);
    layout->addWidget(other);
    layout->addStretch();
}
