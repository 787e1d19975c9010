#pragma once
// The field for typing one date in the order of the system's short date. It
// refuses keys that cannot belong to a date, reads day, month and year from
// its text at every change, judges whether they name a real date within its
// day-number limits, colours itself, keeps the date as a day number and as
// seconds, and then raises TextChange.
#include "ui/controls/EntryField.h"

#include <cstdint>

class EditDateField : public EntryField
{
    Q_OBJECT
public:
    explicit EditDateField(QWidget* parent = nullptr);

    double MinimumSeconds = 0;  // the start of the earliest allowed day
    double MaximumSeconds = 0;  // the start of the latest allowed day
    double Seconds = 0;         // the start of the day of the last real date read
    std::int32_t DayNumber = 0; // the day of the last real date read
    QString MinimumString;      // the earliest allowed day as a screen date
    QString MaximumString;      // the latest allowed day as a screen date
    std::int32_t MinimumDay = 0;
    std::int32_t MaximumDay = 0;
    bool IsValidDate = false; // a real calendar date, within the limits or not

    bool KeyDown(const QString& key) override;

    virtual QString Period() const;
    virtual QString Dash() const;
    virtual QString Slash() const;

    // Shows or hides the field and sets its limits, from day numbers or from
    // texts day/month/year; the current text is judged by them at its next
    // change.
    virtual void PropertiesDaynumber(bool visible, std::int32_t minDay, std::int32_t maxDay);
    virtual void PropertiesDateString(bool visible, const QString& minString,
                                      const QString& maxString);

    // Select the day, the month or the year part of the text.
    virtual void SelectDay();
    virtual void SelectMonth();
    virtual void SelectYear();

protected:
    void ValidateText() override;
    bool PasteTextOK(const QString& text, bool replacesSelection) const override;

private:
    QString TypedCharacters() const;
    QString SlashedText(const QString& text) const;
    // The text of the field that is judged as the date: without the blanks
    // before and after it.
    QString DateText(const QString& text) const;
    void SelectPart(const QString& name);
};
