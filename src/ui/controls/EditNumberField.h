#pragma once
// The field for typing one number between a minimum and a maximum. It refuses
// keys that cannot belong to such a number, validates and colours itself at
// every change of its text, keeps the number and the decimals typed, and then
// raises TextChange; its owner reads IsValid, Value and Precision and never
// parses the text itself.
#include "ui/controls/EntryField.h"

#include <cstdint>

class EditNumberField : public EntryField
{
    Q_OBJECT
public:
    explicit EditNumberField(QWidget* parent = nullptr);

    bool IsInteger = false;     // the decimal separator is refused
    double Maximum = 0;         // inclusive
    double Minimum = 0;         // inclusive; a negative minimum admits the minus sign
    double Value = 0;           // the number of the last text that was valid
    std::int32_t Precision = 0; // the decimals typed in that text
    std::int32_t Type = 0;      // 0 a percentage, 1 an amount, 2 a count of payments

    bool KeyDown(const QString& key) override;

    // The system's separators, read anew at every use.
    virtual QString DecimalSeparator() const;
    virtual QString ThousandsSeparator() const;
    virtual QString MinusSign() const;
    virtual bool Negative(std::int32_t n) const;

    // Shows or hides the field and sets its kind and limits; the current
    // text is judged by them at its next change.
    virtual void Properties(bool visible, bool isInteger, double minimum, double maximum,
                            std::int32_t type);
    virtual void Properties(bool visible);
    virtual void MinMax(double minimum, double maximum);

    // The limits written for display.
    virtual QString MinimumString() const;
    virtual QString MaximumString() const;

protected:
    void ValidateText() override;
    bool PasteTextOK(const QString& text, bool replacesSelection) const override;

private:
    bool KeyAccepted(QChar key, const QString& text, int start, int length) const;
    bool ThousandsSeparatorAllowed() const;
    bool MinusAllowed() const;
    QString LimitString(double limit, const char* fractionPattern) const;
};
