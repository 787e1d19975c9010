/*
 * Turns a page layout into a line of text and back, so that a PageSetup can hold it and another
 * QPrinter can be given it. Of reads a printer and stores LayoutText's result as the setup string;
 * Apply hands that string to LayoutFromText and sets the printer only when it parses. Writer and
 * reader share the prefix, the field order and the unit names, so they must change together. After
 * a dialog, KeepUnlessChanged compares the printer with the layout taken before the dialog ran and
 * puts that one back if only rounding separates them.
 */
#include "output/qt/PrinterPageSetup.h"

#include <QLocale>
#include <QPrinter>
#include <QStringList>

#include <cmath>
#include <utility>

namespace PrinterPageSetup {
namespace {

constexpr char kPrefix[] = "QPageLayout";

// A length, or none for one that is not a finite number of 0 or more.
std::optional<double> Length(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0 || value > 100000)
        return std::nullopt;
    return value;
}

// The names of the units in the layout's text.
constexpr std::pair<QPageLayout::Unit, const char*> kUnits[] = {
    {QPageLayout::Millimeter, "mm"}, {QPageLayout::Point, "pt"},  {QPageLayout::Inch, "in"},
    {QPageLayout::Pica, "pc"},       {QPageLayout::Didot, "dd"}, {QPageLayout::Cicero, "cc"},
};

const char* UnitName(QPageLayout::Unit unit)
{
    for (const auto& [known, name] : kUnits) {
        if (known == unit)
            return name;
    }
    // The table holds all the units QPageLayout has, so only a value outside the enum gets here.
    return "pt";
}

std::optional<QPageLayout::Unit> UnitNamed(const QString& name)
{
    for (const auto& [unit, known] : kUnits) {
        if (name == QLatin1String(known))
            return unit;
    }
    return std::nullopt;
}

} // namespace

PageSetup Of(const QPageLayout& layout, int resolution)
{
    // The page less its margins: 8.5 by 11 inch paper with 1 inch margins at 600 dots per inch
    // gives 3900 by 5400 pixels.
    const QRect paint = layout.paintRectPixels(resolution);
    PageSetup setup;
    setup.horizontalResolution = resolution;
    setup.verticalResolution = resolution;
    setup.printableWidth = paint.width();
    setup.printableHeight = paint.height();
    setup.setupString = LayoutText(layout);
    return setup;
}

PageSetup Of(const QPrinter& printer)
{
    return Of(printer.pageLayout(), printer.resolution());
}

std::string LayoutText(const QPageLayout& layout)
{
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    // The margins in the layout's own unit, in as many digits as read back
    // the same number: converted to points, Qt rounds them to whole points,
    // and 25 mm would come back as 25.05 mm.
    const QMarginsF margins = layout.margins();
    const auto number = [](double value) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    };
    // A4 upright with 25 mm margins gives
    // "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=25,25,25,25;unit=mm".
    const QString text =
        QStringLiteral("%1;paper=%2;size=%3x%4;orientation=%5;margins=%6,%7,%8,%9;unit=%10")
            .arg(QLatin1String(kPrefix), layout.pageSize().key())
            .arg(size.width())
            .arg(size.height())
            .arg(layout.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                : QStringLiteral("portrait"))
            .arg(number(margins.left()), number(margins.top()), number(margins.right()),
                 number(margins.bottom()), QLatin1String(UnitName(layout.units())));
    return text.toStdString();
}

std::optional<QPageLayout> LayoutFromText(const std::string& text)
{
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(';'));
    // A text written before the unit was named holds its margins in points.
    if ((parts.size() != 5 && parts.size() != 6) || parts[0] != QLatin1String(kPrefix))
        return std::nullopt;
    // Fields are found by position, not searched for, so their order is fixed. The index must lie
    // within parts: 5 may be asked for only once six parts are known to be there.
    const auto value = [&parts](int index, const char* key) -> std::optional<QString> {
        const QString prefix = QLatin1String(key) + QLatin1Char('=');
        if (!parts[index].startsWith(prefix))
            return std::nullopt;
        return parts[index].mid(prefix.size());
    };
    const auto paper = value(1, "paper");
    const auto size = value(2, "size");
    const auto orientation = value(3, "orientation");
    const auto margins = value(4, "margins");
    if (!paper || !size || !orientation || !margins)
        return std::nullopt;
    QPageLayout::Unit unit = QPageLayout::Point;
    if (parts.size() == 6) {
        const auto named = value(5, "unit");
        const auto known = named ? UnitNamed(*named) : std::nullopt;
        if (!known)
            return std::nullopt;
        unit = *known;
    }

    const QStringList wh = size->split(QLatin1Char('x'));
    // The order is left, top, right, bottom, as LayoutText writes them and QMarginsF takes them.
    const QStringList lrtb = margins->split(QLatin1Char(','));
    if (wh.size() != 2 || lrtb.size() != 4)
        return std::nullopt;
    const auto width = Length(wh[0]);
    const auto height = Length(wh[1]);
    std::optional<double> m[4];
    for (int k = 0; k < 4; ++k)
        m[k] = Length(lrtb[k]);
    // The presence tests come before the values are read. Length lets 0 through, which is fine for
    // a margin but not for a side of the paper.
    if (!width || !height || *width <= 0 || *height <= 0 || !m[0] || !m[1] || !m[2] || !m[3])
        return std::nullopt;
    if (*orientation != QLatin1String("portrait") && *orientation != QLatin1String("landscape"))
        return std::nullopt;

    // A size close enough to a standard paper becomes that paper; any other stays a custom size
    // under the name in the text.
    const QPageSize pageSize(QSizeF(*width, *height), QPageSize::Point, *paper,
                             QPageSize::FuzzyMatch);
    const QPageLayout layout(pageSize,
                             *orientation == QLatin1String("landscape") ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait,
                             QMarginsF(*m[0], *m[1], *m[2], *m[3]), unit);
    if (!layout.isValid())
        return std::nullopt;
    return layout;
}

void Apply(const PageSetup& setup, QPrinter& printer)
{
    // A text that does not parse leaves the printer's layout as it was. The setup's resolution and
    // printable size are not applied.
    if (const auto layout = LayoutFromText(setup.setupString))
        printer.setPageLayout(*layout);
}

QPageLayout Answered(const QPageLayout& shown, const QPageLayout& answered)
{
    if (!answered.pageSize().isEquivalentTo(shown.pageSize()) ||
        answered.orientation() != shown.orientation())
        return answered;
    // The shown margins in the answer's unit, rounded as the dialog rounded
    // them when it took the layout in.
    QPageLayout reexpressed = shown;
    // Margins of 10 points become 0.14 inches here; an answer of 0.14 then counts as unchanged and
    // the 10 points are kept, while 0.15 is taken as the user's.
    reexpressed.setUnits(answered.units());
    const QMarginsF a = answered.margins();
    const QMarginsF r = reexpressed.margins();
    constexpr double kSame = 1e-9;
    const bool same = std::abs(a.left() - r.left()) < kSame &&
        std::abs(a.top() - r.top()) < kSame && std::abs(a.right() - r.right()) < kSame &&
        std::abs(a.bottom() - r.bottom()) < kSame;
    return same ? shown : answered;
}

void KeepUnlessChanged(const QPageLayout& shown, QPrinter& printer)
{
    const QPageLayout answered = printer.pageLayout();
    const QPageLayout kept = Answered(shown, answered);
    if (!(kept == answered))
        printer.setPageLayout(kept);
}

} // namespace PrinterPageSetup
