#pragma once

#include "settings/optionset.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace Ui {
class TFParametry;
}

// The settings window: the view and only editor of the option set.
//
// Every option has a control of its own, and the two never disagree: a
// change of a control is written to the option at once, and a change of an
// option, whoever made it, shows in its control.
class TFParametry : public QDialog
{
    Q_OBJECT

public:
    // Tells whether a file exists; tests stand in for the file system.
    using FileExists = std::function<bool(const QString &path)>;

    // An empty fileExists looks at the real file system.
    explicit TFParametry(OptionSet &options, QWidget *parent = nullptr,
                         FileExists fileExists = {});
    ~TFParametry() override;

    // "Wartości domyśne": every option back to its default, except the three
    // about answering (CBWpiszSam, CBSprJeszRaz, CBRedWynik).
    void BDomyslneClick();

private:
    void FormCreate();
    void applyDesignFonts();
    void applyDesignLook();
    void placeGroupMembers();
    void bindOptions();
    void adoptDesignValues();

    void writeCount(OptionSet::Count which);
    void writeSwitch(OptionSet::Switch which);
    void writeChoice(OptionSet::Choice member);
    void showCount(OptionSet::Count which);
    void showSwitch(OptionSet::Switch which);
    void showChoice(OptionSet::Choice member);

    std::unique_ptr<Ui::TFParametry> m_ui;
    OptionSet &m_options;
    FileExists m_fileExists;

    std::array<QLineEdit *, OptionSet::CountCount> m_countEdits {};
    std::array<QCheckBox *, OptionSet::SwitchCount> m_switchBoxes {};
    std::array<QRadioButton *, OptionSet::ChoiceCount> m_choiceButtons {};

    // Set while a control is being brought in line with its option, so that
    // the control's own change signal is not written back.
    bool m_showingOption = false;
};
