#pragma once
// The options dialog: the four switches and the number of decimals, worked
// on as copies; only its save button puts them in force and writes the record.

#include "core/settings/options.h"
#include "kit/veskwindow.h"

class QLabel;

namespace kovr {

class TOwnerDrawCombo;
class TVeskBitBtn;
class TSwitchLabel;

class TfrmOption : public TVeskWindow {
    Q_OBJECT
public:
    // owner: the window to open over and stay above, or none (centred on the work area).
    TfrmOption(WorkingSettings &working, tSettings &record, const QString &settingsPath, QWidget *owner);

    const OptionCopies &Copies() const { return copies; }
    const OptionsOutcome &Outcome() const { return outcome; }
    // Click of an option's label, in the order single instance, start sound,
    // stripes, grouping.
    void SwitchOption(int which);
    void btnSaveClick();

    bool IsWindowKey(const QKeyEvent *e) const override;
    void WindowKey(QKeyEvent *e) override;

protected:
    void showEvent(QShowEvent *) override;

private:
    void ComboBoxChange(int index);
    void UpdateSaveButton();
    void ShowSwitch(int which, const QString &hint);
    bool &CopyOf(int which);

    WorkingSettings &working;
    tSettings &record;
    QString settingsPath;
    OptionCopies copies;
    OptionsOutcome outcome;
    QLabel *images[4];
    TSwitchLabel *labels[4];
    QLabel *lblDigits;
    QLabel *lblDigitsHelp;
    TOwnerDrawCombo *cmbDigits;
    TVeskBitBtn *btnSave;
    TVeskBitBtn *btnClose;
};

// Opens the dialog modally over the owner; what the save changed, with
// Saved false when the dialog was closed without saving or nothing changed.
OptionsOutcome ShowOptions(QWidget *owner, WorkingSettings &working, tSettings &record, const QString &settingsPath);

} // namespace kovr
