// Every menu and every item can be reached from the keyboard: each title of
// a bar and each item of a menu carries an underlined letter, unique within
// its bar or menu, items made at run time included; Alt and a title's letter
// open its menu, an item's letter chooses it, and F10 opens the first menu.
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(MenuMnemonics, ACaptionReadsWithoutItsMark)
{
    const struct
    {
        const char* text;
        const char* caption;
        char letter; // 0: none
    } cases[] = {
        {"&New", "New", 'n'},           {"Save &As...", "Save As...", 'a'},
        {"Info && Print", "Info & Print", 0}, {"R&&D &lease", "R&D lease", 'l'},
        {"Trailing&", "Trailing&", 0},   {"Plain", "Plain", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MenuMnemonics::Caption(QString::fromLatin1(c.text)), QLatin1String(c.caption));
        EXPECT_EQ(MenuMnemonics::Letter(QString::fromLatin1(c.text)),
                  c.letter ? QChar::fromLatin1(c.letter) : QChar());
    }
}

TEST(MenuMnemonics, LettersAreUniqueAndAnItemWithoutAFreeLetterHasNone)
{
    QMenu menu;
    const QStringList captions = {QStringLiteral("ab"), QStringLiteral("ba"),
                                  QStringLiteral("A && B"), QStringLiteral("b"),
                                  QStringLiteral("Rates (2)")};
    for (const QString& caption : captions)
        menu.addAction(caption);
    MenuMnemonics::Keep(menu);
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << item->text();
    EXPECT_EQ(texts, (QStringList {QStringLiteral("&ab"), QStringLiteral("&ba"),
                                   QStringLiteral("A && B"), QStringLiteral("b"),
                                   QStringLiteral("&Rates (2)")}));
    // A text set later is marked again.
    menu.actions()[3]->setText(QStringLiteral("Copy"));
    EXPECT_EQ(menu.actions()[3]->text(), QStringLiteral("&Copy"));
}

class MenuKeyboard : public ::testing::Test
{
protected:
    MenuKeyboard()
    {
        Menu::ReleaseShared();
        Menu& shared = Menu::Shared();
        // What the start-up and the Open Recent list add at run time.
        for (const char* page : {"Getting Started", "Setup", "Results", "Currencies", "Menus",
                                 "Version History", "Email Support", "Quenlow Web Site"})
            shared.AppendItem(QStringLiteral("HelpMenu"),
                              {QStringLiteral("Help") + QString::fromLatin1(page).remove(' '),
                               QString::fromLatin1(page), QString(), Menu::Kind::Item, {}});
        shared.SetSubmenuItems(QStringLiteral("FileOpenRecent"),
                               {{QStringLiteral("RecentA"), QStringLiteral("Offices.qwkv"),
                                 QString(), Menu::Kind::Item, {}},
                                {QStringLiteral("RecentB"), QStringLiteral("Cars & Vans.qwkv"),
                                 QString(), Menu::Kind::Item, {}}});
        window.setMenuBar(shared.NewMenuBar());
        window.setCentralWidget(new QLineEdit); // owned by the window
        window.setWindowTitle(QStringLiteral("Offices.qwkv")); // listed in the Window menu
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        window.centralWidget()->setFocus();
        // Every item has a handler, so that every item is enabled; the
        // handlers do nothing.
        ForEachItem([](QAction& item) {
            if (!item.objectName().isEmpty())
                MenuCommands::BindApplicationHandler(item.objectName(), [] { return true; });
        });
        for (QAction* title : window.menuBar()->actions())
            QObject::connect(title->menu(), &QMenu::triggered,
                             [this](QAction* item) { chosen.push_back(item); });
    }
    ~MenuKeyboard() override
    {
        ForEachItem([](QAction& item) {
            if (!item.objectName().isEmpty())
                MenuCommands::UnbindApplicationHandler(item.objectName());
        });
        Menu::ReleaseShared();
    }

    template <class F> void ForEachItem(F f, QMenu* in = nullptr)
    {
        const QList<QAction*> items = in ? in->actions() : window.menuBar()->actions();
        for (QAction* item : items) {
            if (item->menu())
                ForEachItem(f, item->menu());
            else if (!item->isSeparator() && in)
                f(*item);
        }
    }

    static void ExpectUniqueLetters(const QList<QAction*>& items, const QString& where)
    {
        QSet<QChar> letters;
        for (const QAction* item : items) {
            if (item->isSeparator())
                continue;
            const QChar letter = MenuMnemonics::Letter(item->text());
            EXPECT_FALSE(letter.isNull()) << where.toStdString() << ": " << item->text().toStdString();
            EXPECT_FALSE(letters.contains(letter))
                << where.toStdString() << ": " << item->text().toStdString();
            letters.insert(letter);
        }
    }

    static Qt::Key KeyOf(QChar letter)
    {
        return letter.isDigit() ? static_cast<Qt::Key>(Qt::Key_0 + letter.digitValue())
                                : static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'a'));
    }

    // Alt and the title's letter open the menu.
    QMenu* OpenByKeys(QAction* title)
    {
        // From the text field that has the focus, as the user types.
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : &window,
                        KeyOf(MenuMnemonics::Letter(title->text())), Qt::AltModifier);
        QMenu* menu = title->menu();
        EXPECT_TRUE(menu->isVisible()) << title->text().toStdString();
        return menu;
    }

    QMainWindow window;
    std::vector<const QAction*> chosen;
};

} // namespace

TEST_F(MenuKeyboard, EveryTitleAndItemHasALetterOfItsOwn)
{
    ExpectUniqueLetters(window.menuBar()->actions(), QStringLiteral("bar"));
    std::vector<std::string> titles;
    for (QAction* title : window.menuBar()->actions()) {
        titles.push_back(title->text().toStdString());
        emit title->menu()->aboutToShow(); // the Window menu lists its windows
        ExpectUniqueLetters(title->menu()->actions(), title->text());
        for (QAction* item : title->menu()->actions()) {
            if (item->menu())
                ExpectUniqueLetters(item->menu()->actions(), item->text());
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string> {"&File", "&Edit", "&Options", "&Window", "&Help"}));
    // The model's items take the letters desktop programs give them.
    const QMenuBar* bar = window.menuBar();
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>> {
             {"FileNewLease", "&New"},
             {"FileOpen", "&Open..."},
             {"FileOpenRecent", "Open &Recent"},
             {"FileSaveAs", "Save &As..."},
             {"FileSaveAsPallard", "Save As Pa&llard..."},
             {"FilePageSetup", "Page Set&up..."},
             {"FilePrint", "&Print..."},
             {"FileQuit", "&Quit"},
             {"EditPreferences", "Prefere&nces..."},
             {"ToolsResetPaymentOptions", "\u00A0\u00A0\u00A0R&eset All…"},
             {"ToolsClearPaymentOptions", "\u00A0\u00A0\u00A0C&lear All…"},
             {"ViewInfoPrint", "\u00A0\u00A0\u00A0&Info && Print"},
             {"AppleCheckForUpdates", "Chec&k for Updates..."},
             {"AppleAbout", "A&bout Kestrane"},
         })
        EXPECT_EQ(Menu::Lookup(bar, QString::fromLatin1(name))->text(), QString::fromUtf8(text))
            << name;
}

// The walk: every enabled item of every menu chosen with the keyboard alone.
TEST_F(MenuKeyboard, EveryItemIsChosenWithTheKeyboardAlone)
{
    std::vector<const QAction*> expected;
    for (QAction* title : window.menuBar()->actions()) {
        QMenu* menu = OpenByKeys(title);
        ASSERT_TRUE(menu->isVisible());
        const QList<QAction*> items = menu->actions();
        QTest::keyClick(menu, Qt::Key_Escape);
        for (QAction* item : items) {
            if (item->isSeparator() || !item->isEnabled())
                continue;
            SCOPED_TRACE(MenuMnemonics::Caption(item->text()).toStdString());
            menu = OpenByKeys(title);
            QTest::keyClick(menu, KeyOf(MenuMnemonics::Letter(item->text())));
            if (QMenu* submenu = item->menu()) {
                // A submenu opens; its entries are chosen the same way.
                ASSERT_TRUE(submenu->isVisible());
                const QList<QAction*> entries = submenu->actions();
                QTest::keyClick(submenu, Qt::Key_Escape);
                QTest::keyClick(menu, Qt::Key_Escape);
                for (QAction* entry : entries) {
                    if (entry->isSeparator() || !entry->isEnabled())
                        continue;
                    menu = OpenByKeys(title);
                    QTest::keyClick(menu, KeyOf(MenuMnemonics::Letter(item->text())));
                    QTest::keyClick(submenu, KeyOf(MenuMnemonics::Letter(entry->text())));
                    expected.push_back(entry);
                    EXPECT_FALSE(submenu->isVisible());
                }
                continue;
            }
            expected.push_back(item);
            EXPECT_FALSE(menu->isVisible());
        }
    }
    // Every enabled item was chosen once, in order: the model's and those
    // made at run time.
    EXPECT_EQ(chosen, expected);
    EXPECT_GT(chosen.size(), 40u);
}

TEST_F(MenuKeyboard, F10OpensTheFirstMenu)
{
    QTest::keyClick(window.centralWidget(), Qt::Key_F10);
    QAction* first = window.menuBar()->actions().front();
    EXPECT_EQ(window.menuBar()->activeAction(), first);
    EXPECT_TRUE(first->menu()->isVisible());
    // The arrows go on to the next menu.
    QTest::keyClick(first->menu(), Qt::Key_Right);
    EXPECT_TRUE(window.menuBar()->actions()[1]->menu()->isVisible());
    QTest::keyClick(window.menuBar()->actions()[1]->menu(), Qt::Key_Escape);
}
