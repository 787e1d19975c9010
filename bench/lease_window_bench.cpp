// Opening one lease window on the offscreen platform: the window and its 62
// controls made, laid out, opened, shown and painted for the first time,
// then closed again (the closing is not timed). And a digit typed into the
// amount of a lease of 720 payments, through its calculation to the window's
// refreshed schedule list, result buttons and information list.
#include "BenchLease.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/NumberPattern.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/ListBox.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/WLease.h"

#include <QApplication>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Notes the first paint of a widget.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void BM_OpenLeaseWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<WLease>();
        FirstPaint paint(window->ContentArea());
        while (!paint.painted)
            QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLeaseWindow)->Unit(benchmark::kMillisecond);

} // namespace

// The window's fill pass, which the calculation calls once it has solved.
struct WLeaseResultsProbe
{
    static void UpdateListScheduleAndResults(WLease& window)
    {
        window.UpdateListScheduleAndResults();
    }
};

namespace {

// The amount goes from 250,000 to 2,500,001 and back, as a digit typed at
// its end and taken away; the stored value, the calculation and the fill
// pass are what the timer's action runs after the keystroke (the typing
// handlers and the 300-millisecond wait are not part of it). The list is
// then painted as the screen shows it. With painted false, only up to the
// refreshed models.
void TypeDigitIntoAmount(benchmark::State& state, bool painted)
{
    NumberPattern::SetUserNumberFormat({".", ","});
    MNumberFormatting::SetDecSep();
    MDates::gSystemFormat = "[dd/mm/yyyy]";
    WLease window;
    FillLease(window.lease(), static_cast<std::int32_t>(state.range(0)));
    for (EntryField* field : std::initializer_list<EntryField*> {
             window.EditLeaseRate(), window.EditLeaseAmount(), window.EditLeasePoints(),
             window.EditLeaseDate(), window.EditLeaseFirstPmtDate(), window.EditLeasePmts()})
        field->IsValid = true;
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        window.lease().value[LeaseSlot::kAmount] = typed ? 250000 : 2500001;
        typed = !typed;
        window.windowDocument().model().ClearResults();
        window.windowDocument().CalculateLease();
        WLeaseResultsProbe::UpdateListScheduleAndResults(window);
        if (painted)
            window.ListSchedule()->viewport()->repaint();
    }
    if (!window.windowDocument().model().PaymentValid() || window.ListSchedule()->RowCount() < 720)
        state.SkipWithError("the lease did not calculate");
}

void BM_TypeDigitIntoAmountToRefreshedList(benchmark::State& state)
{
    TypeDigitIntoAmount(state, true);
}
BENCHMARK(BM_TypeDigitIntoAmountToRefreshedList)->Arg(720)->Unit(benchmark::kMillisecond);

void BM_TypeDigitIntoAmountToRefreshedModels(benchmark::State& state)
{
    TypeDigitIntoAmount(state, false);
}
BENCHMARK(BM_TypeDigitIntoAmountToRefreshedModels)->Arg(720)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopLook::Apply();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
