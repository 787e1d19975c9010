#pragma once
// The pop-up through which every coded choice is made. It fills itself with
// one of the fixed coded lists, selects rows by code rather than by position,
// and after every change of the selected row holds that row's code in
// ValueSet and raises Change for its owner; so does a choice from the menu
// of the row already shown.
//
// A code that no row of the shown list carries selects the default row, so
// ValueSet becomes that row's code; the row then stands in for the code it
// was asked for, which StoredValue keeps answering until the user picks a
// row: an owner that stores StoredValue leaves a code read from a file as
// it was unless the user chose otherwise. Separator rows carry codes too
// (Values), but no code selects one, and the user cannot choose one.
//
// In a list of numbers (a step's payments, the number of steps, the year
// lengths) the digits typed pick the row of the number typed
// (NumberTypeSelect).
#include <QComboBox>

#include <cstdint>
#include <optional>
#include <vector>

class NumberTypeSelect;

class CFPopupPeriods : public QComboBox
{
    Q_OBJECT
public:
    explicit CFPopupPeriods(QWidget* parent = nullptr);

    // The list type last passed to Setup; 0 before the first.
    std::int32_t Type() const { return type_; }
    // One code per row, separator rows included.
    const std::vector<std::int32_t>& Values() const { return values_; }
    // The code of the row selected last.
    std::int32_t ValueSet() const { return valueSet_; }
    // An owner's own code: from now on the pop-up answers it, also as the
    // code to store.
    void setValueSet(std::int32_t code);
    // Whether the row shown stands in for a code no row carries, selected by
    // SetValue, SetIndex or ShowDefaultRowFor and not chosen by the user
    // since.
    bool ShowsStandIn() const { return standsInFor_.has_value(); }
    // The code an owner stores for this choice: the code the shown row
    // stands in for, else ValueSet. Read it when storing: a selection by
    // code that leaves the row and ValueSet as they were raises no Change.
    std::int32_t StoredValue() const { return standsInFor_.value_or(valueSet_); }
    // The row SetDefaultIndex selects.
    std::int32_t DefaultIndex() const { return defaultIndex_; }
    void setDefaultIndex(std::int32_t row) { defaultIndex_ = row; }
    // Carried for the owners' designs; nothing sets or reads it.
    std::int32_t MainType() const { return mainType_; }

    // Replaces the rows and codes with the list of that type and selects no
    // row, without raising Change. A number that is no list type leaves the
    // pop-up without rows; its codes and default row stay as they were.
    void Setup(std::int32_t type);
    // Selects the default row, as a row of its own.
    void SetDefaultIndex();
    // Selects the last row carrying the code, else the default row standing
    // in for it; separator rows are passed over.
    void SetValue(std::int32_t code);
    // Selects the row carrying the code as SetValue does; a code the
    // calculation knows by a name of its own although the list has no row
    // for it (a day count beyond the list's six, compute method 3) first
    // gets a row of that name, so that the pop-up shows what is calculated.
    void ShowCode(std::int32_t code);
    // Selects the first row carrying the code, else the default row standing
    // in for it; separator rows are passed over.
    void SetIndex(std::int32_t code);
    // Selects the default row standing in for a code the owner knows no row
    // means, although a row may carry it.
    void ShowDefaultRowFor(std::int32_t code);

    // Opens the menu; a choice from it of the row already shown raises Change
    // too.
    void showPopup() override;

    // Whether the Change being raised comes from a key: a row typed or
    // arrowed to in the pop-up, or chosen in its menu with the keyboard.
    // False for a choice made with the mouse and for a selection by code.
    // An owner that moves the focus on a change does so only for the
    // mouse: a key goes on working in the pop-up.
    bool ChangedByKey() const { return changedByKey_ && !selectingByCode_; }

    // Whether Return and Enter open the menu, as Space does. In a dialog
    // they press its default button instead, which is the pop-up's own way.
    void SetReturnOpensMenu(bool opens) { returnOpensMenu_ = opens; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // After every change of the selected row (by the user or by code), once
    // ValueSet holds the new code; also when the row shown is chosen again
    // from the menu, or by code while ValueSet holds another code (one an
    // owner wrote itself), and when the user chooses the row that stood in
    // for a code. StoredValue already answers the code to store.
    void Change(CFPopupPeriods* control);

private:
    // The row carrying the code, first or last, passing over separators; -1
    // for none.
    int RowOf(std::int32_t code, bool last) const;
    void SelectCode(std::int32_t code, bool last);
    void SelectRow(int row);
    void OnCurrentIndexChanged(int row);
    void OnActivated(int row);

    std::int32_t type_ = 0;
    std::vector<std::int32_t> values_ {0};
    // Per row: whether it is a separator.
    std::vector<bool> separators_ {false};
    // The code the shown row stands in for; none once a row was chosen.
    std::optional<std::int32_t> standsInFor_;
    // Set while a selection by code changes the row.
    bool selectingByCode_ = false;
    std::int32_t valueSet_ = 0;
    std::int32_t defaultIndex_ = 0;
    std::int32_t mainType_ = 0;
    // The row shown when the menu last opened, until a row changes; -1 for
    // none.
    int rowAtMenu_ = -1;
    // Set while a key pressed in the pop-up or its menu is handled.
    bool changedByKey_ = false;
    // Whether the menu's keys are watched already.
    bool watchesMenu_ = false;
    bool returnOpensMenu_ = false;
    // Typed numbers in a list of numbers; owned by the pop-up.
    NumberTypeSelect* numberSelect_ = nullptr;
};
