// The record of a window's bindings: counts, look-up, raising by event name
// in binding order, and the watch on handler calls.
#include "ui/controls/EventBindings.h"

#include <gtest/gtest.h>

// Counts and look-up are checked on four bindings over two controls. The controls a and b share
// the name Button, so a look-up must go by the object and not by its name.
TEST(EventBindings, CountsRaisesAndFinds)
{
    QObject a, b;
    std::vector<std::string> ran;
    EventBindings bindings;
    auto add = [&](QObject* control, const char* name, const char* event, const char* handler) {
        // The handler's name is captured by value because the lambda runs only in RaiseAll, after
        // this call's parameters are gone.
        bindings.Add(
            {control, name, 0, event, handler, [&ran, handler] { ran.push_back(handler); }});
    };
    add(&a, "Button", "Open", "Button_Open");
    add(&a, "Button", "Action", "Button_Action");
    add(&b, "Button", "Open", "Button_Open"); // a second member of the set
    add(&b, "Field", "Open", "Field_Open");

    EXPECT_EQ(bindings.Count(), 4u);
    // Button_Open is bound twice, so four bindings have three different handlers.
    EXPECT_EQ(bindings.DistinctHandlers(), 3u);
    ASSERT_NE(bindings.Find(&a, "Action"), nullptr);
    EXPECT_EQ(bindings.Find(&a, "Action")->handler, "Button_Action");
    EXPECT_EQ(bindings.Find(&b, "Action"), nullptr);

    bindings.RaiseAll("Open");
    EXPECT_EQ(ran, (std::vector<std::string> {"Button_Open", "Button_Open", "Field_Open"}));
}

TEST(EventBindings, TheObserverSeesEveryDispatch)
{
    QObject control;
    std::vector<QString> seen;
    EventBindings::SetObserver([&](const QObject* from, const QString& handler) {
        EXPECT_EQ(from, &control);
        seen.push_back(handler);
    });
    EventBindings::Dispatching(&control, "Field_TextChange");
    // The observer outlives a single call and refers to this test's locals, so it is taken off
    // before they go. The dispatch after it must leave no trace in seen.
    EventBindings::SetObserver({});
    EventBindings::Dispatching(&control, "Field_LostFocus");
    EXPECT_EQ(seen, std::vector<QString> {"Field_TextChange"});
}
