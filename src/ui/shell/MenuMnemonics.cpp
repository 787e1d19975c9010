#include "ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

namespace MenuMnemonics {
namespace {

// The letters the model's items and menus take, as desktop programs give
// them; by item (or menu) name.
constexpr std::pair<const char*, char> kPreferred[] = {
    {"FileMenu", 'f'},
    {"MenuEdit", 'e'},
    {"MenuTools", 'o'},
    {"WindowMenu", 'w'},
    {"HelpMenu", 'h'},
    // File
    {"FileNewLease", 'n'},
    {"FileOpen", 'o'},
    {"FileOpenRecent", 'r'},
    {"FileClose", 'c'},
    {"FileSave", 's'},
    {"FileSaveAs", 'a'},
    {"FileSaveAsPallard", 'l'},
    {"FileExport", 'e'},
    {"FilePageSetup", 'u'},
    {"FilePrint", 'p'},
    {"FileQuit", 'q'},
    // Edit
    {"EditUndo", 'u'},
    {"EditCut", 't'},
    {"EditCopy", 'c'},
    {"EditCopyDown", 'd'},
    {"EditCopyUp", 'o'},
    {"EditPaste", 'p'},
    {"EditClear", 'l'},
    {"EditSelectAll", 'a'},
    {"EditEnterCurrentDate", 'e'},
    {"EditPreferences", 'n'},
    // Options
    {"ToolsComputeOptions", 'c'},
    {"ToolsAdvancePayments", 'a'},
    {"ToolsStepUpPayments", 'u'},
    {"ToolsSeasonalPayments", 's'},
    {"ToolsStepDownPayments", 'd'},
    {"ToolsResidualPayment", 'r'},
    {"ToolsResetPaymentOptions", 'e'},
    {"ToolsClearPaymentOptions", 'l'},
    {"ViewAmortization", 'm'},
    {"ViewDetails", 't'},
    {"ViewInfoPrint", 'i'},
    // Help
    {"AppleCheckForUpdates", 'k'},
    {"AppleAbout", 'b'},
};

std::optional<QChar> PreferredLetter(const QAction& item)
{
    // A menu's title is its menu action, named after the menu.
    const QString name = item.menu() != nullptr && item.objectName().isEmpty()
        ? item.menu()->objectName()
        : item.objectName();
    for (const auto& [known, letter] : kPreferred) {
        if (name == QLatin1String(known))
            return QChar::fromLatin1(letter);
    }
    return std::nullopt;
}

bool Markable(QChar c)
{
    return c.isLetterOrNumber();
}

// The text with the letter at `position` of its caption marked.
QString Marked(const QString& caption, qsizetype position)
{
    QString text;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (k == position)
            text += QLatin1Char('&');
        text += caption[k];
        if (caption[k] == QLatin1Char('&'))
            text += QLatin1Char('&');
    }
    return text;
}

// Where in the caption the letter goes: the wanted letter where the caption
// has it (a word's first letter first), else the first free letter that
// starts a word, else the first free letter at all; none when every letter
// is taken.
std::optional<qsizetype> Place(const QString& caption, std::optional<QChar> wanted,
                               const QSet<QChar>& taken)
{
    const auto startsWord = [&caption](qsizetype k) {
        return k == 0 || !caption[k - 1].isLetterOrNumber();
    };
    if (wanted && !taken.contains(*wanted)) {
        std::optional<qsizetype> any;
        for (qsizetype k = 0; k < caption.size(); ++k) {
            if (caption[k].toLower() != *wanted)
                continue;
            if (startsWord(k))
                return k;
            if (!any)
                any = k;
        }
        if (any)
            return any;
    }
    for (const bool wordStartsOnly : {true, false}) {
        for (qsizetype k = 0; k < caption.size(); ++k) {
            const QChar c = caption[k].toLower();
            if (Markable(c) && !taken.contains(c) && (!wordStartsOnly || startsWord(k)))
                return k;
        }
    }
    return std::nullopt;
}

// Keeps the marks of one bar or menu as its items come, go and change.
class Keeper : public QObject
{
public:
    explicit Keeper(QWidget& widget) : QObject(&widget), widget_(&widget)
    {
        widget.installEventFilter(this);
        Assign(widget.actions());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == widget_ && !assigning_ &&
            (type == QEvent::ActionAdded || type == QEvent::ActionChanged ||
             type == QEvent::ActionRemoved)) {
            // Setting a text raises ActionChanged again.
            assigning_ = true;
            Assign(widget_->actions());
            assigning_ = false;
        }
        return false;
    }

private:
    QPointer<QWidget> widget_;
    bool assigning_ = false;
};

} // namespace

QString Caption(const QString& text)
{
    QString caption;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == QLatin1Char('&') && k + 1 < text.size())
            ++k; // "&x" reads "x", "&&" reads "&"
        caption += text[k];
    }
    return caption;
}

QChar Letter(const QString& text)
{
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != QLatin1Char('&'))
            continue;
        if (text[k + 1] != QLatin1Char('&'))
            return text[k + 1].toLower();
        ++k;
    }
    return {};
}

void Assign(const QList<QAction*>& items)
{
    // The model's letters first, so that an item made earlier never takes
    // the letter a later one is known by; then every other item, and one
    // whose letter was taken, gets the first free one, in their order.
    QSet<QChar> taken;
    std::vector<std::optional<qsizetype>> places(static_cast<std::size_t>(items.size()));
    std::vector<bool> placed(static_cast<std::size_t>(items.size()), false);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const std::optional<QChar> preferred = PreferredLetter(*items[i]);
        if (items[i]->isSeparator() || !preferred)
            continue;
        const QString caption = Caption(items[i]->text());
        const std::optional<qsizetype> place = Place(caption, preferred, taken);
        if (place && caption[*place].toLower() == *preferred) {
            taken.insert(*preferred);
            places[static_cast<std::size_t>(i)] = place;
            placed[static_cast<std::size_t>(i)] = true;
        }
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items[i]->isSeparator() || placed[static_cast<std::size_t>(i)])
            continue;
        const QString caption = Caption(items[i]->text());
        const std::optional<qsizetype> place = Place(caption, std::nullopt, taken);
        if (place)
            taken.insert(caption[*place].toLower());
        places[static_cast<std::size_t>(i)] = place;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        QAction* item = items[i];
        if (item->isSeparator())
            continue;
        const std::optional<qsizetype> place = places[static_cast<std::size_t>(i)];
        const QString text = Marked(Caption(item->text()), place.value_or(-1));
        if (item->text() != text)
            item->setText(text);
    }
}

void Keep(QWidget& barOrMenu)
{
    new Keeper(barOrMenu); // owned by the bar or menu
}

} // namespace MenuMnemonics
