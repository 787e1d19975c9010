#pragma once
// The document side of one lease window: it owns the window's LeaseModel
// (the lease, the previous values, the cash flow and the results), the
// window's other remembered values, the document's file and property-list
// tree, the modified state, the flag that code is filling the fields and the
// guard against starting a calculation while one runs. Whatever changes here
// is announced by a signal, and the window's widgets follow these signals;
// logic that touches no widget lives here, so that it can be tested without
// a window.
#include "core/platform/FileManager.h"
#include "core/platform/FileStamp.h"
#include "lease/model/LeaseModel.h"
#include "ui/leasewindow/LeaseWindowState.h"

#include <QObject>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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
    // The same guard around the model's pass over the events as they stand:
    // the payment solved, the amounts, the schedule and the APR.
    bool EventsChanged();

    // The window's calculation with its steps around the model's: it runs
    // now, or, when a request arrives while one runs, once more after it
    // ends, so that a calculation never nests in another and the last one
    // sees the newest inputs. False when the request was deferred.
    bool RequestCalculation(const std::function<void()>& calculation);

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
    // The same for the file just read or written, with its stamp as taken
    // from that very file (none: the file as it is now).
    std::int32_t SetDocFile(const std::optional<std::filesystem::path>& file,
                            const std::optional<FileStamp>& stamp);
    // The document's file; none for a document never saved.
    std::optional<std::filesystem::path> GetDocFile() const;
    // Looks for the document's own file and follows it. The file at the
    // document's path is its file while it is the file as this document last
    // read or wrote it, or while it is some other file that
    // `anotherWindowsDocument` does not claim (another program wrote the
    // document anew). When nothing is there, or what is there is exactly
    // another window's document as that window last read or wrote it, the
    // document is wherever its own file now is in its folder, found by the
    // file itself (FileManager::FindUnchanged): that becomes the document's
    // file and, where the document was saved to it, its save location too,
    // and the new path is answered. Found nowhere, the document is as one
    // deleted; and when its path names another window's document, the
    // document lets go of that path for good: it keeps its name, holds no
    // file and has no save location, so that a save asks for a file.
    std::optional<std::filesystem::path>
    FindOwnFile(const std::function<bool(const FileStamp&)>& anotherWindowsDocument);
    // The file the document holds, as the last FindOwnFile left it: its
    // file's path, or none for a document without a file or one that let go
    // of its path. Something else may be there, or nothing; whose file it is
    // is judged by the file itself.
    std::optional<std::filesystem::path> HeldFile() const;
    // Whether `stamp` is that of this document's file as the document last
    // read or wrote it (false once it let go of its path).
    bool IsAsLastReadOrWritten(const FileStamp& stamp) const;
    // The path a plain Save of the document is about: its save location,
    // or, once the document let go of its save location because another
    // window's document came to be there, that path (the title still names
    // it). None for a document with neither.
    std::optional<std::filesystem::path> SaveTarget() const;

    // The version of the legacy binary document read last (100, 150 or 190).
    std::int32_t bindocversion = 0;

    // --- Typing the lease: what the input fields' handlers store ---------------------

    // The amount and percentage decimals of the lease (slots 19 and 20), held
    // within 0..9.
    std::int32_t AmountDecimals() const;
    std::int32_t PercentageDecimals() const;

    // A number field of `slot` changed: its validity goes into the lease and,
    // when it is valid, its value, rounded to nearest at `decimals` (none:
    // stored as it is). True when the change is to be reported: the field is
    // not valid, or the stored value differs from the one last reported. The
    // value then kept as last reported is the stored one, or with
    // `remembersTyped` the field's own (the rate remembers what was typed).
    bool NumberInputChanged(std::size_t slot, bool valid, double fieldValue,
                            std::optional<std::int32_t> decimals, bool remembersTyped = false);
    // A date field of `slot` changed: its flag of a real date goes into the
    // lease and, with it, the day. True when the change is to be reported: no
    // real date, or a day other than the one last reported.
    bool DateInputChanged(std::size_t slot, bool isValidDate, std::int32_t dayNumber);
    // Brings `slot` in line with what its field shows once new limits judged
    // it, without a report: validity, value and the value last seen.
    void StoreFieldValue(std::size_t slot, bool valid, double fieldValue,
                         std::optional<std::int32_t> decimals);
    // The field of `slot` holds no value the lease may use, yet the lease
    // keeps its own: only the value last reported is forgotten, so that the
    // field's next valid value is reported as a change.
    void ForgetReportedValue(std::size_t slot);
    // Defers the first payment by `months` (0 to 3) after the lease date:
    // stores the months in slot 11 and answers the first payment day, the
    // lease date stepped by whole months under the lease's date adjustment.
    std::int32_t DeferFirstPayment(std::int32_t months);

    // What the print page and the defaults of a new document start from.
    struct PrintDefaults
    {
        std::array<bool, LeasePrintItem::kCount> print {};
        std::array<std::string, LeasePrintItem::kCount> text {};
    };
    // The lease of a new document: compute options and decimals from the
    // settings (the TValue modes with their own date adjustment, rounding and
    // US rule), the frequencies, today as the lease, first payment and print
    // date, and the print items.
    void SetDefaultValues(const SettingsSnapshot& settings, std::int32_t today,
                          const PrintDefaults& printDefaults);
    // Remembers what the window compares at its next activation, as a
    // deactivation does: the decimals, the compute method, the minimums the
    // payment options impose, and the date format and decimal separator given.
    void RememberSettings(const std::string& dateFormat, const std::string& decimalSeparator);

    // --- Reading and writing the document's file ------------------------------------

    // Reads an XML lease document into the lease; the document then keeps
    // its tree and its file. False, with fileError() naming the file and the
    // reason, when the file is refused; nothing changes then.
    bool OpenPlist(const std::filesystem::path& file);
    // The same for a legacy binary lease document, which is never written:
    // the tree is made anew from the lease read and has no save location.
    bool ReadBinary(const std::filesystem::path& file);
    // Copies the lease into the document's tree.
    void SetLeaseValues();
    // Writes the tree to `file`, which becomes the save location and the
    // document's file. False, with fileError() naming the file, when the
    // write failed; the old file and the save location are then unchanged.
    bool SaveAs(const std::filesystem::path& file);
    // Writes the tree to its save location.
    bool Save();
    // Why the last open or save failed; empty after one that succeeded.
    const std::string& fileError() const { return fileError_; }
    // Whether the last save failed because the folder of its file may not
    // be written (fileError() names the folder): the document can only be
    // saved in another folder.
    bool SaveRefusedByFolder() const { return refusedByFolder_; }
    // Whether the document's file exists and is locked (FileLock): saving
    // over it would be refused, for the superuser too.
    bool GetDocFileLocked() const;
    // Whether the file at the save location is no longer the one this
    // document read or last wrote (another program wrote it since): its
    // modification time, size or file number differ. False for a file that
    // is gone, or a document that never read or wrote one.
    bool ChangedByAnotherProgram() const;
    // Whether the file at the save location is as another lease window of
    // this program last wrote it (that window may have closed since): the
    // other writer ChangedByAnotherProgram found was one of ours.
    bool ChangedByAnotherWindow() const;

signals:
    // After every change made through this object.
    void changed();
    void modifiedChanged(bool modified);
    // A calculation is about to run; then it has run.
    void calculationStarting();
    void calculated();
    // The document was written to `file`, by Save or Save As (for the list
    // of recent documents).
    void saved(const QString& file);

private:
    LeaseModel model_;
    std::unique_ptr<plist> leaseplist_;
    std::unique_ptr<QWFileRepresentation> document_;
    bool modified_ = false;
    bool doingupdate_ = false;
    bool calculating_ = false;
    // Runs one of the model's calculation passes under the guard.
    bool Calculate(void (LeaseModel::*pass)());

    // The window's calculation requests.
    bool requestRunning_ = false;
    bool requestPending_ = false;
    // Why the last open or save failed.
    std::string fileError_;
    bool refusedByFolder_ = false;
    // The save location's stamp when the document read or last wrote it.
    std::optional<FileStamp> savedStamp_;
    // The document's file as a reference that finds it again once renamed,
    // and the file's stamp: both made anew whenever the file is recorded or
    // written.
    FileManager::FSRef docRef_;
    std::optional<FileStamp> docStamp_;
    // Set when the document's path came to name another window's document
    // and its own file was found nowhere; cleared when it gets a file again.
    bool letGo_ = false;
    // The save location let go of then; empty when it had none.
    std::filesystem::path letGoSavePath_;
    // Tells this document's writes from those of other windows.
    const std::uint64_t writer_;
};
