#include "core/plist/PlistBinaryShape.h"

#include "core/plist/PlistBinaryText.h"
#include "core/plist/PlistDateText.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace PlistBinaryShape {
namespace {

constexpr std::size_t kHeaderSize = 8; // "bplist00"
constexpr std::size_t kTrailerSize = 32;

// The high half of an object's marker byte.
constexpr unsigned kInteger = 0x1;
constexpr unsigned kReal = 0x2;
constexpr unsigned kDate = 0x3;
constexpr unsigned kData = 0x4;
constexpr unsigned kAsciiString = 0x5;
constexpr unsigned kUtf16String = 0x6;
constexpr unsigned kUtf8String = 0x7;
constexpr unsigned kUid = 0x8;
constexpr unsigned kArray = 0xA;
constexpr unsigned kSet = 0xC;
constexpr unsigned kDictionary = 0xD;

// The bytes of the widest integer the format holds.
constexpr std::size_t kWideInteger = 16;

// The marker of a date: its seconds follow as a big-endian double.
constexpr unsigned char kDateMarker = 0x33;
constexpr std::size_t kDateBytes = 8;

class Walk
{
public:
    Walk(std::string_view bytes, const Limits& limits) : bytes_(bytes), limits_(limits) {}

    const std::string& Damage() const { return damage_; }
    bool TooDeep() const { return tooDeep_; }

    bool Run(Tree* tree)
    {
        Shape top;
        if (!ReadTrailer() || !Visit(topObject_, 1, top) || !DatesApart())
            return false;
        if (tree != nullptr)
            *tree = Tree {top.objects, top.bytes, top.keys, top.containers, std::move(dates_)};
        return true;
    }

private:
    // What lies below an object: the levels of containers it spans (0 for a
    // plain value), and the number of objects and the bytes of text and data
    // that its references spell out.
    struct Shape
    {
        int height = 0;
        std::uint64_t objects = 1;
        std::uint64_t bytes = 0;
        std::uint64_t keys = 0;
        std::uint64_t containers = 0;
    };
    struct Memo
    {
        bool done = false; // false while the object's own references are walked
        Shape shape;
    };

    // Records why the bytes are no binary list, for the walk to stop.
    bool Damaged(std::string reason)
    {
        damage_ = std::move(reason);
        return false;
    }

    // Whether a container at `depth` is within the deepest nesting read;
    // records that the walk stopped for its depth when it is not.
    bool Within(int depth)
    {
        tooDeep_ = depth > limits_.maxDepth;
        return !tooDeep_;
    }

    static std::string At(std::size_t marker)
    {
        return "the object at offset " + std::to_string(marker);
    }

    bool ReadTrailer()
    {
        if (bytes_.size() < kHeaderSize + kTrailerSize)
            return Damaged("the binary list ends before its trailer");
        const std::size_t trailer = bytes_.size() - kTrailerSize;
        offsetSize_ = static_cast<unsigned char>(bytes_[trailer + 6]);
        refSize_ = static_cast<unsigned char>(bytes_[trailer + 7]);
        numObjects_ = BigEndian(bytes_, trailer + 8, 8);
        topObject_ = BigEndian(bytes_, trailer + 16, 8);
        const std::uint64_t table = BigEndian(bytes_, trailer + 24, 8);
        if (offsetSize_ < 1 || offsetSize_ > 8 || refSize_ < 1 || refSize_ > 8 ||
            table < kHeaderSize || table >= trailer || numObjects_ == 0 ||
            topObject_ >= numObjects_ || numObjects_ > (trailer - table) / offsetSize_)
            return Damaged("the trailer of the binary list is damaged");
        table_ = static_cast<std::size_t>(table);
        return true;
    }

    // The position of an object's marker; false when the offset table names
    // a place outside the objects.
    bool Start(std::uint64_t object, std::size_t& at)
    {
        const std::uint64_t offset =
            BigEndian(bytes_, table_ + static_cast<std::size_t>(object) * offsetSize_, offsetSize_);
        if (offset < kHeaderSize || offset >= table_)
            return Damaged("the offset of object " + std::to_string(object) +
                           " lies outside the binary list's objects");
        at = static_cast<std::size_t>(offset);
        return true;
    }

    // The element count of the marker at `at`: its low half, or the integer
    // object that follows when that half is 15. `at` moves past both.
    bool Count(std::size_t& at, std::uint64_t& count)
    {
        const std::size_t object = at;
        count = static_cast<unsigned char>(bytes_[at]) & 0x0F;
        ++at;
        if (count != 0x0F)
            return true;
        if (at >= table_)
            return Damaged("the length of " + At(object) + " runs past the binary list's objects");
        const unsigned char marker = static_cast<unsigned char>(bytes_[at]);
        const std::size_t size = std::size_t {1} << (marker & 0x0F);
        if ((marker >> 4) != kInteger || size > 8 || size > table_ - at - 1)
            return Damaged("the length of " + At(object) + " is no count");
        count = BigEndian(bytes_, at + 1, size);
        at += 1 + size;
        return true;
    }

    // Whether the string of the kind `type`, whose marker stands at `marker`
    // and whose `count` characters start at `at`, lies inside the objects
    // and is a text of its encoding; `damage_` says why when it is not one.
    bool TextAcceptable(unsigned type, std::size_t marker, std::size_t at, std::uint64_t count)
    {
        if (type == kUtf8String)
            return true; // libplist refuses the kind
        const std::uint64_t size = type == kUtf16String ? count * 2 : count;
        if (size > table_ - at)
            return Damaged(At(marker) + " runs past the binary list's objects");
        damage_ = PlistBinaryText::Fault(type == kUtf16String ? PlistBinaryText::Encoding::Utf16
                                                              : PlistBinaryText::Encoding::Ascii,
                                         marker, bytes_.substr(at, static_cast<std::size_t>(size)));
        return damage_.empty();
    }

    // Whether the integer whose marker stands at `at` lies inside the
    // objects and holds a value of 64 bits, as every integer of a tree
    // does. libplist reads an integer of 128 bits as its low 64 bits, so
    // one beyond them would read as another number.
    bool IntegerAcceptable(std::size_t at)
    {
        const std::size_t size = std::size_t {1} << (static_cast<unsigned char>(bytes_[at]) & 0x0F);
        if (size != kWideInteger)
            return true; // 1 to 8 bytes are read as they are; libplist refuses wider ones
        if (size > table_ - at - 1)
            return Damaged(At(at) + " runs past the binary list's objects");
        // The value fits when its high half only repeats the sign of its low half.
        const std::uint64_t high = BigEndian(bytes_, at + 1, 8);
        const bool negative = (static_cast<unsigned char>(bytes_[at + 9]) & 0x80) != 0;
        if (high != (negative ? UINT64_MAX : 0))
            return Damaged(At(at) + " is an integer beyond 64 bits, which Kestrane does not read");
        return true;
    }

    // Whether the date whose marker stands at `at` is held in eight bytes
    // inside the objects and spells a date the tree holds as its text; the
    // date is kept for the reader when it does.
    bool DateAcceptable(std::size_t at)
    {
        if (static_cast<unsigned char>(bytes_[at]) != kDateMarker)
            return Damaged(At(at) + " is a date that is not held in eight bytes");
        if (kDateBytes > table_ - at - 1)
            return Damaged(At(at) + " runs past the binary list's objects");
        const double seconds = std::bit_cast<double>(BigEndian(bytes_, at + 1, kDateBytes));
        std::string why;
        if (!PlistDateText::FormatSecondsFrom2001(seconds, &why))
            return Damaged(At(at) + " is a date " + why + ", which Kestrane does not read");
        dates_.push_back({at, seconds});
        return true;
    }

    // Whether no object the walk reached reads any of the eight bytes of a
    // date other than that date itself: the reader hands each date to
    // libplist in its own eight bytes (PlistBinaryDates), which would change
    // an object that reads them. Objects at one offset are one object read
    // again.
    bool DatesApart()
    {
        std::vector<std::size_t> dates;
        dates.reserve(dates_.size());
        for (const Tree::Date& date : dates_)
            dates.push_back(date.offset);
        std::sort(dates.begin(), dates.end());
        for (const auto& [start, end] : extents_) {
            // The first date whose eight bytes end after the object starts.
            auto date = std::lower_bound(dates.begin(), dates.end(),
                                         start > kDateBytes ? start - kDateBytes : 0);
            while (date != dates.end() && *date == start)
                ++date;
            if (date != dates.end() && *date + 1 < end)
                return Damaged(At(*date) + " is a date whose eight bytes overlap " + At(start));
        }
        return true;
    }

    bool Visit(std::uint64_t object, int depth, Shape& shape)
    {
        if (const auto known = memo_.find(object); known != memo_.end()) {
            if (!known->second.done) // a reference back to an object being walked
                return Damaged("object " + std::to_string(object) + " holds itself");
            shape = known->second.shape;
            return Within(depth + shape.height - 1);
        }
        std::size_t at = 0;
        if (!Start(object, at))
            return false;
        const unsigned type = static_cast<unsigned char>(bytes_[at]) >> 4;
        shape = Shape {};
        // libplist reads a set as an array, which a save would write as one.
        if (type == kSet)
            return Damaged(At(at) + " is a set, which Kestrane does not read");
        // libplist reads a UID as an integer, which a save would write as one.
        if (type == kUid)
            return Damaged(At(at) + " is a UID, which Kestrane does not read");
        if (type == kDate && !DateAcceptable(at))
            return false;
        if (type == kInteger && !IntegerAcceptable(at))
            return false;
        if (type != kArray && type != kDictionary) {
            const std::size_t marker = at;
            std::uint64_t end = at + 1;
            if (type == kData || type == kAsciiString || type == kUtf16String ||
                type == kUtf8String) {
                std::uint64_t count = 0;
                if (!Count(at, count) || count > limits_.maxBytes / 2)
                    return false;
                if (type != kData && !TextAcceptable(type, marker, at, count))
                    return false;
                shape.bytes = type == kUtf16String ? count * 2 : count;
                end = at + shape.bytes;
            } else if (type == kInteger || type == kReal || type == kDate) {
                end += std::uint64_t {1} << (static_cast<unsigned char>(bytes_[at]) & 0x0F);
            }
            extents_.push_back({marker, end});
            memo_[object] = Memo {true, shape};
            return true;
        }
        if (!Within(depth))
            return false;
        const std::size_t marker = at;
        std::uint64_t count = 0;
        if (!Count(at, count))
            return false;
        const std::uint64_t refs = type == kDictionary ? count * 2 : count;
        if ((type == kDictionary && count > UINT64_MAX / 2) || refs > (table_ - at) / refSize_)
            return Damaged("the references of " + At(marker) +
                           " run past the binary list's objects");
        extents_.push_back({marker, at + refs * refSize_});
        memo_[object] = Memo {false, {}};
        shape.height = 1;
        shape.containers = 1;
        for (std::uint64_t k = 0; k < refs; ++k) {
            const std::uint64_t ref =
                BigEndian(bytes_, at + static_cast<std::size_t>(k) * refSize_, refSize_);
            if (ref >= numObjects_)
                return Damaged(At(marker) + " refers to object " + std::to_string(ref) +
                               ", which the binary list does not hold");
            Shape below;
            if (!Visit(ref, depth + 1, below))
                return false;
            shape.height = std::max(shape.height, below.height + 1);
            if (below.objects > limits_.maxObjects - shape.objects ||
                below.bytes > limits_.maxBytes - shape.bytes)
                return false;
            shape.objects += below.objects;
            shape.bytes += below.bytes;
            // Bounded by the objects, which are within their limit.
            shape.keys += below.keys + (type == kDictionary && k < count ? 1 : 0);
            shape.containers += below.containers;
        }
        memo_[object] = Memo {true, shape};
        return true;
    }

    std::string_view bytes_;
    Limits limits_;
    unsigned offsetSize_ = 0;
    unsigned refSize_ = 0;
    std::uint64_t numObjects_ = 0;
    std::uint64_t topObject_ = 0;
    std::size_t table_ = 0;
    std::unordered_map<std::uint64_t, Memo> memo_;
    // Where each object reached starts and ends: its marker, and past the
    // last byte libplist reads of it.
    struct Extent
    {
        std::size_t start;
        std::uint64_t end;
    };
    std::vector<Extent> extents_;
    std::vector<Tree::Date> dates_;
    std::string damage_;
    bool tooDeep_ = false;
};

} // namespace

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool Acceptable(std::string_view bytes, const Limits& limits, Tree* tree, std::string* damage,
                bool* tooDeep)
{
    Walk walk(bytes, limits);
    const bool acceptable = walk.Run(tree);
    if (damage != nullptr)
        *damage = walk.Damage();
    if (tooDeep != nullptr)
        *tooDeep = !acceptable && walk.TooDeep();
    return acceptable;
}

} // namespace PlistBinaryShape
