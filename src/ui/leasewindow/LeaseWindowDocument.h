#pragma once
// The document side of one lease window: it owns the window's LeaseModel
// (the lease, the previous values, the cash flow and the results), the
// window's other remembered values, the document's file and property-list
// tree, the modified state, the flag that code is filling the fields and the
// guard against starting a calculation while one runs. Whatever changes here
// is announced by a signal, and the window's widgets follow these signals;
// logic that touches no widget lives here, so that it can be tested without
// a window.
#include "lease/model/LeaseModel.h"
#include "ui/leasewindow/LeaseWindowState.h"

#include <QObject>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class plist;
class QWFileRepresentation;

class LeaseWindowDocument : public QObject
{
    Q_OBJECT
public:
    explicit LeaseWindowDocument(QObject* parent = nullptr);
    ~LeaseWindowDocument() override;

    LeaseModel& model() { return model_; }
    const LeaseModel& model() const { return model_; }

    LeaseWindowState state;

    // --- Modified state ------------------------------------------------------

    bool IsModified() const { return modified_; }
    // Sets or clears the modified state; announces a change of it.
    void SetDirty(bool modified);

    // --- Filling the fields ------------------------------------------------------

    // True while code, not the user, writes into the window's fields; the
    // input handlers then start no recalculation.
    bool doingupdate() const { return doingupdate_; }
    void SetDoingUpdate(bool doing) { doingupdate_ = doing; }

    // Sets doingupdate for its lifetime and then restores the value it had.
    class UpdateScope
    {
    public:
        explicit UpdateScope(LeaseWindowDocument& document);
        ~UpdateScope();
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        LeaseWindowDocument& document_;
        bool previous_;
    };

    // --- Calculation ---------------------------------------------------------------

    bool IsCalculating() const { return calculating_; }
    // Calculates the lease in the model, unless a calculation is running
    // already: then nothing happens and the answer is false.
    bool CalculateLease();

    // --- The document's file and tree ------------------------------------------------

    // The property-list tree of the document; none until the window opens.
    plist* leaseplist() { return leaseplist_.get(); }
    // Gives the document an empty tree with no save location, as an
    // untitled document has.
    void NewDocumentTree();

    // The holder of the document's file; none until it first gets a file.
    const QWFileRepresentation* document() const { return document_.get(); }
    // Stores the document's file, making the holder on first use; the
    // holder's answer: -1 no file, 0 the file exists, 1 it does not yet.
    std::int32_t SetDocFile(const std::optional<std::filesystem::path>& file);
    // The document's file; none for a document never saved.
    std::optional<std::filesystem::path> GetDocFile() const;

    // The version of the legacy binary document read last (100, 150 or 190).
    std::int32_t bindocversion = 0;

signals:
    // After every change made through this object.
    void changed();
    void modifiedChanged(bool modified);
    // A calculation is about to run; then it has run.
    void calculationStarting();
    void calculated();

private:
    LeaseModel model_;
    std::unique_ptr<plist> leaseplist_;
    std::unique_ptr<QWFileRepresentation> document_;
    bool modified_ = false;
    bool doingupdate_ = false;
    bool calculating_ = false;
};
