#pragma once
// A panel of pages chosen by tabs, each page a container for controls. A
// page covers the whole panel, so a control placed on it is placed in the
// panel's own coordinates, whatever the height of the tabs; only the page
// whose tab is selected is shown. The tabs are centred over a framed pane.
#include <QString>
#include <QWidget>

#include <vector>

class QTabBar;

class TabPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    // Replaces the pages by one per caption; the captions are separated by
    // carriage returns (character 13), and a doubled "&" shows as one.
    // Selects the first page, without raising Change.
    void SetPages(const QString& captions);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The caption of a page as it shows ("Info & Print").
    QString Caption(int page) const;
    // The container of a page's controls, or null for a page that does not exist.
    QWidget* Page(int page) const;

    // The selected page, numbered from 0; -1 with no pages.
    int Value() const { return value_; }
    // Selects a page; a page that does not exist is ignored. Raises Change
    // when the selection changes.
    void SetValue(int page);

    QTabBar* Bar() const { return bar_; }

signals:
    // After every change of the selected page, by a click or by code.
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowSelectedPage();
    void LayOut();
    // Where the pane's frame begins, below the tabs.
    int PaneTop() const;

    QTabBar* bar_;
    std::vector<QWidget*> pages_; // owned by the panel
    int value_ = -1;
};
