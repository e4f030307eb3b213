// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/section_file.h"

#include "core/bar_sizes.h"
#include "design/area_number.h"
#include "files/file_problem.h"
#include "files/whole_file.h"
#include "import/beam_design_export.h"
#include "import/exported_beams.h"
#include "sections/file_texts.h"
#include "sections/framing_name.h"
#include "sections/rules_json.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// The writer and the reader below share this name and these keys, so a file written with one
// spelling is read only with the same one. Another format name would make readSectionFile refuse
// existing files as another kind. Another optional key, such as that of the code, would drop the
// value without an error.
constexpr QLatin1StringView formatName("morvalen-sections");
constexpr QLatin1StringView formatKey("format");
constexpr QLatin1StringView versionKey("version");
constexpr QLatin1StringView sectionsKey("sections");
constexpr QLatin1StringView originKey("origin");
constexpr QLatin1StringView importedFromKey("importedFrom");
constexpr QLatin1StringView nameKey("name");
constexpr QLatin1StringView areaKey("area");
constexpr QLatin1StringView areaValueKey("areaValue");
constexpr QLatin1StringView widthKey("width");
constexpr QLatin1StringView widthValueKey("widthValue");
constexpr QLatin1StringView suggestionKey("suggestion");
constexpr QLatin1StringView byHandKey("byHand");
constexpr QLatin1StringView groupsKey("groups");
constexpr QLatin1StringView diameterKey("diameter");
constexpr QLatin1StringView countKey("count");
constexpr QLatin1StringView storyKey("story");
constexpr QLatin1StringView faceKey("face");
constexpr QLatin1StringView locationKey("location");
constexpr QLatin1StringView sectionKey("section");
constexpr QLatin1StringView heightKey("height");
constexpr QLatin1StringView heightValueKey("heightValue");
constexpr QLatin1StringView concreteKey("concrete");
constexpr QLatin1StringView steelKey("steel");
constexpr QLatin1StringView framingKey("framing");
constexpr QLatin1StringView rulesKey("rules");
constexpr QLatin1StringView lengthKey("length");
constexpr QLatin1StringView codeKey("code");
constexpr QLatin1StringView uniqueNameKey("uniqueName");
constexpr QLatin1StringView shearKey("shear");
constexpr QLatin1StringView torsionShearKey("torsionShear");
constexpr QLatin1StringView torsionLongitudinalKey("torsionLongitudinal");
constexpr QLatin1StringView shearProblemsKey("shearProblems");
constexpr QLatin1StringView continuousKey("continuous");
constexpr QLatin1StringView extraKey("extra");
constexpr QLatin1StringView topFace("top");
constexpr QLatin1StringView bottomFace("bottom");
// The version that first kept the table's rules.
constexpr int rulesVersion = 5;
// Strengths beyond any concrete's or steel's are taken for a damaged file.
constexpr int strongestConcrete = 1000;
constexpr int strongestSteel = 10'000;

// Must equal the size of a section's arrangement: appendSection writes as many groups as the
// arrangement has, while readSection demands exactly this many and fills the arrangement by these
// indexes.
constexpr int groupCount = 3;
// A face's continuous bars: two at least, and no more than three full groups.
constexpr int fewestContinuous = 2;
// Three groups of largestCount bars: 3 x 10 = 30. It also limits the extra bars, since readBars
// uses it for both kinds.
constexpr int mostContinuous = 30;
constexpr qint64 megabyte = qint64{1024} * 1024;
// The count index of a group goes into the file as it is, so readGroup takes 0 to 10 and stores
// the number unchanged.
constexpr int largestCount = 10;
// Far more suggestions than any area has; F2 wraps long before.
constexpr int largestSuggestion = 1'000'000;

// A whole number from low to high, or nothing.
std::optional<int> wholeNumber(const QJsonValue& value, int low, int high)
{
    // The value of a missing key is undefined and not a number, so an absent key gives nothing
    // here, as does a number written as text such as "16". Callers that allow a key to be absent
    // check for it separately.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // Fraction and range are tested before the cast, because casting a double that does not fit an
    // int is undefined behaviour. 16.0 passes as 16, while 16.5 differs from its floor of 16 and
    // gives nothing.
    if (number != std::floor(number) || number < low || number > high) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// JSON written by hand: building QJsonObjects for every row and group takes
// several times as long as the file takes to write.
void appendString(QString& out, const QString& text)
{
    // Goes through the text by UTF-16 unit. A character outside the basic plane passes as its two
    // surrogates, which the toUtf8 at the end of sectionFileBytes joins again.
    out += u'"';
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1StringView("\\\"");
            break;
        case u'\\':
            out += QLatin1StringView("\\\\");
            break;
        case u'\n':
            out += QLatin1StringView("\\n");
            break;
        case u'\r':
            out += QLatin1StringView("\\r");
            break;
        case u'\t':
            out += QLatin1StringView("\\t");
            break;
        default:
            if (c.unicode() < 0x20) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += u'"';
}

// The key is not escaped, unlike the text in appendString, so it must hold no quote, backslash or
// control character.
void appendKey(QString& out, QLatin1StringView key)
{
    out += u'"';
    out += key;
    out += QLatin1StringView("\":");
}

// An index below zero means nothing is chosen, and its key is left out; readGroup turns the absent
// key back into -1. A group with diameter index -1 and count index 4 is written as {"count":4},
// one with neither as {}.
void appendGroup(QString& out, core::GroupChoice group)
{
    out += u'{';
    if (group.diameterIndex >= 0) {
        appendKey(out, diameterKey);
        // The diameter is stored in millimetres, not as an index, so the file does not depend on
        // the order of the program's diameter list.
        out += QString::number(core::bars::millimetres(group.diameterIndex));
    }
    if (group.countIndex >= 0) {
        // The comma is needed only when a diameter went before; a count alone would otherwise
        // start the object with a comma, which is not JSON.
        if (group.diameterIndex >= 0) {
            out += u',';
        }
        appendKey(out, countKey);
        out += QString::number(group.countIndex);
    }
    out += u'}';
}

// A number that is not finite, which JSON cannot hold, is left out: the
// file stays readable, and the text beside it, read again on opening, makes
// the row what it then is (an area "inf" unreadable, a length unknown).
void appendNumber(QString& out, QLatin1StringView key, double number)
{
    if (!std::isfinite(number)) {
        return;
    }
    appendKey(out, key);
    // Seventeen significant digits are enough for any double to be read back as exactly the same
    // value. QString::number writes a decimal point whatever the user's locale, as JSON requires.
    out += QString::number(number, 'g', std::numeric_limits<double>::max_digits10);
    out += u',';
}

// Ends with a comma, as appendNumber and appendPlace do when they write anything, so callers can
// leave out any field without tracking separators. The price is that something must always follow:
// in appendSection that is the groups, which end the object.
void appendText(QString& out, QLatin1StringView key, const QString& text)
{
    appendKey(out, key);
    appendString(out, text);
    out += u',';
}

// Where an imported row lies, each key only when it has a value.
void appendPlace(QString& out, const BeamPlace& place)
{
    // Writing nothing is how a typed or pasted row is marked: readPlace takes a row without a face
    // key as not imported.
    if (!place.imported()) {
        return;
    }
    appendText(out, storyKey, place.story);
    // An imported row must have its face written. Without it readPlace would return before looking
    // at the story, the shear or any other key of the place.
    appendText(out, faceKey, place.face == BeamPlace::Face::Top ? topFace : bottomFace);
    appendText(out, locationKey, place.location);
    appendText(out, sectionKey, place.section);
    if (place.length) {
        appendNumber(out, lengthKey, *place.length);
    }
    if (!place.code.isEmpty()) {
        appendText(out, codeKey, place.code);
    }
    if (!place.uniqueName.isEmpty()) {
        appendText(out, uniqueNameKey, place.uniqueName);
    }
    // The three numbers belong together: readBeamOfPlace refuses the row if one of them is present
    // and another is missing.
    if (place.shear) {
        appendNumber(out, shearKey, place.shear->shear);
        appendNumber(out, torsionShearKey, place.shear->torsionShear);
        appendNumber(out, torsionLongitudinalKey, place.shear->torsionLongitudinal);
    }
    if (!place.shearProblems.isEmpty()) {
        appendKey(out, shearProblemsKey);
        out += u'[';
        for (qsizetype problem = 0; problem < place.shearProblems.size(); ++problem) {
            if (problem > 0) {
                out += u',';
            }
            appendString(out, place.shearProblems.at(problem));
        }
        out += QLatin1StringView("],");
    }
}

// Writes one row as one JSON object without a line break, which keeps a row to a line in the file;
// line breaks inside texts are escaped by appendString. The fields may stand in any order except
// the groups, which must come last because they are the only part without a trailing comma.
void appendSection(QString& out, const SectionInput& section)
{
    out += u'{';
    appendText(out, nameKey, section.name);
    appendText(out, areaKey, section.area);
    // The numbers beside the texts, as every locale reads them.
    if (section.required) {
        appendNumber(out, areaValueKey, *section.required);
    }
    // A blank width leaves out its number too. On reading, storedMillimetres ignores a stored
    // number when the text is blank, so the number alone would mean nothing.
    if (!section.width.isEmpty()) {
        appendText(out, widthKey, section.width);
        if (section.faceWidth.millimetres) {
            appendNumber(out, widthValueKey, *section.faceWidth.millimetres);
        }
    }
    if (!section.height.isEmpty()) {
        appendText(out, heightKey, section.height);
        if (section.faceHeight.millimetres) {
            appendNumber(out, heightValueKey, *section.faceHeight.millimetres);
        }
    }
    if (section.concrete) {
        appendNumber(out, concreteKey, *section.concrete);
    }
    if (section.steel) {
        appendNumber(out, steelKey, *section.steel);
    }
    if (section.framing) {
        appendText(out, framingKey, framingName(*section.framing));
    }
    appendPlace(out, section.place);
    for (const auto& [key, bars] :
         {std::pair{continuousKey, &section.continuous}, std::pair{extraKey, &section.extra}}) {
        // Tests whether bars were set, not how many. Extras set to a count of 0 are written and
        // come back as set, which differs from extras never set, whose key is absent.
        if (*bars) {
            appendKey(out, key);
            out += u'{';
            appendKey(out, diameterKey);
            out += QString::number(core::bars::millimetres((*bars)->diameter));
            out += u',';
            appendKey(out, countKey);
            out += QString::number((*bars)->count);
            out += QLatin1StringView("},");
        }
    }
    // Written only when true, since readSection takes an absent key as false.
    if (section.byHand) {
        appendKey(out, byHandKey);
        out += QLatin1StringView("true,");
    }
    // A beam's row whose bars were typed or whose extras were set keeps
    // its face's detailing too.
    if (!section.byHand || section.continuous || section.extra) {
        appendKey(out, suggestionKey);
        // The rank counts from 0 in memory and from 1 in the file: rank 0 is written as suggestion
        // 1, and readSection subtracts the 1 again.
        out += QString::number(section.rank + 1);
        out += u',';
    }
    // Always written, even when each group is empty, because readSection demands the full number
    // of groups and because the fields before it leave a trailing comma.
    appendKey(out, groupsKey);
    out += u'[';
    for (std::size_t group = 0; group < section.arrangement.size(); ++group) {
        if (group > 0) {
            out += u',';
        }
        appendGroup(out, section.arrangement.at(group));
    }
    out += QLatin1StringView("]}");
}

// Reads one group; an error names what is wrong with it.
std::optional<core::GroupChoice> readGroup(const QJsonValue& value, QString& error)
{
    // Converting a value that is not an object gives an empty object, so the conversion may come
    // before the check.
    const QJsonObject object = value.toObject();
    if (!value.isObject()) {
        error = texts::fileBadField.arg(groupsKey);
        return std::nullopt;
    }
    // Starts with nothing chosen, so a key absent from the file leaves its index at -1, the mirror
    // of appendGroup.
    core::GroupChoice group{-1, -1};
    if (object.contains(diameterKey)) {
        const std::optional<int> millimetres =
            wholeNumber(object.value(diameterKey), 0, std::numeric_limits<int>::max());
        // A whole number is not enough: it must also be a diameter the program's list has. A file
        // naming any other is refused instead of being moved to a near size.
        const std::optional<int> index =
            millimetres ? core::diameterIndexOf(*millimetres) : std::nullopt;
        if (!index) {
            // Converted through a variant so that the message can show a value that is not a
            // number, such as a text.
            error = texts::fileBadDiameter.arg(object.value(diameterKey).toVariant().toString());
            return std::nullopt;
        }
        group.diameterIndex = *index;
    }
    if (object.contains(countKey)) {
        const std::optional<int> count = wholeNumber(object.value(countKey), 0, largestCount);
        if (!count) {
            error = texts::fileBadCount.arg(object.value(countKey).toVariant().toString());
            return std::nullopt;
        }
        group.countIndex = *count;
    }
    return group;
}

// The number stored beside a typed text, else the text read by the locale:
// a file from an older program, or one edited by hand.
std::optional<double> storedNumber(const QJsonObject& object, QLatin1StringView key,
                                   const QString& typed, const QLocale& locale)
{
    // The stored number goes first because a typed text means different things in different
    // locales. An area typed as "12,5" with 12.5 beside it stays 12.5 on a computer where the
    // comma separates thousands.
    const QJsonValue stored = object.value(key);
    if (stored.isDouble() && std::isfinite(stored.toDouble())) {
        return stored.toDouble();
    }
    return parseArea(typed, locale);
}

// A width or height, from the number stored beside its text where there is one.
MillimetreCell storedMillimetres(const QJsonObject& object, QLatin1StringView key,
                                 const QString& typed, const QLocale& locale)
{
    // A blank cell and an unreadable one must stay apart: blank text gives the default cell, while
    // text without a usable number gives a cell marked false with no value.
    if (typed.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<double> stored = storedNumber(object, key, typed, locale);
    return stored ? millimetresOf(*stored) : MillimetreCell{false, std::nullopt};
}

// A beam's shear demand is a number from zero up, within what an export may give.
std::optional<double> shearNumber(const QJsonValue& value, double largest)
{
    // The comparisons are written as negations so that a NaN, for which both are false, is refused
    // as well.
    if (!value.isDouble() || !(value.toDouble() >= 0.0) || !(value.toDouble() <= largest)) {
        return std::nullopt;
    }
    return value.toDouble();
}

// What a row's beam is detailed from beside the row: its unique name, the
// location's shear envelope (all three numbers, or none), and why the
// envelope could not be read. The key of the first one not as written, or
// nothing.
std::optional<QLatin1StringView> readBeamOfPlace(const QJsonObject& object, BeamPlace& place)
{
    // Fills the place as it goes, so after a returned key the place may be half filled. readPlace
    // then gives up the whole place.
    if (object.contains(uniqueNameKey)) {
        if (!object.value(uniqueNameKey).isString()) {
            return uniqueNameKey;
        }
        place.uniqueName = object.value(uniqueNameKey).toString();
    }
    // One of the three keys is enough to demand all of them. With a valid shear alone, the loop
    // takes it, finds no torsionShear, and returns that key as the bad one.
    if (object.contains(shearKey) || object.contains(torsionShearKey) ||
        object.contains(torsionLongitudinalKey)) {
        // Collected apart and handed to the place only after the loop, so the place never holds an
        // envelope with some numbers missing.
        LocationShear shear;
        for (const auto& [key, largest, into] :
             {std::tuple{shearKey, largestExportedShear, &shear.shear},
              std::tuple{torsionShearKey, largestExportedShear, &shear.torsionShear},
              std::tuple{torsionLongitudinalKey, largestExportedArea * 100.0,
                         &shear.torsionLongitudinal}}) {
            const std::optional<double> number = shearNumber(object.value(key), largest);
            if (!number) {
                return key;
            }
            *into = *number;
        }
        place.shear = shear;
    }
    if (object.contains(shearProblemsKey)) {
        const QJsonValue problems = object.value(shearProblemsKey);
        if (!problems.isArray()) {
            return shearProblemsKey;
        }
        const QJsonArray all = problems.toArray();
        for (const auto& problem : all) {
            if (!problem.isString()) {
                return shearProblemsKey;
            }
            place.shearProblems.append(problem.toString());
        }
    }
    return std::nullopt;
}

// A face's continuous bars typed, or a station's extras set by hand: a
// diameter of the list and a count, from the fewest given.
std::optional<core::BarSet> readBars(const QJsonValue& value, int fewest)
{
    const QJsonObject object = value.toObject();
    const std::optional<int> millimetres =
        wholeNumber(object.value(diameterKey), 0, std::numeric_limits<int>::max());
    // The lower limit differs by use: continuous bars need at least 2, while extras may be 0,
    // which means set to none.
    const std::optional<int> count = wholeNumber(object.value(countKey), fewest, mostContinuous);
    if (!value.isObject() || !millimetres || !count) {
        return std::nullopt;
    }
    const std::optional<int> index = core::diameterIndexOf(*millimetres);
    // A diameter may be in the list and still be refused here if its size is not above zero, since
    // a set of bars needs a real one. readGroup makes no such demand.
    if (!index || core::bars::millimetres(*index) <= 0) {
        return std::nullopt;
    }
    return core::BarSet{*index, *count};
}

// Where an imported row lies; a row without a face was not imported.
std::optional<BeamPlace> readPlace(const QJsonObject& object, QString& error)
{
    BeamPlace place;
    // The default place is a valid result meaning not imported; only an empty optional means an
    // error. Callers must not mix up the two.
    if (!object.contains(faceKey)) {
        return place;
    }
    // A face that is not a text becomes an empty string here, matches neither name, and is refused
    // below.
    const QString face = object.value(faceKey).toString();
    if (face != topFace && face != bottomFace) {
        error = texts::fileBadField.arg(faceKey);
        return std::nullopt;
    }
    place.face = face == topFace ? BeamPlace::Face::Top : BeamPlace::Face::Bottom;
    for (const auto& [key, text] :
         {std::pair{storyKey, &place.story}, std::pair{locationKey, &place.location},
          std::pair{sectionKey, &place.section}, std::pair{codeKey, &place.code}}) {
        // An absent text is allowed and stays empty, which appendPlace relies on when it leaves
        // out an empty code. Only a value of another type is refused.
        if (object.contains(key) && !object.value(key).isString()) {
            error = texts::fileBadField.arg(key);
            return std::nullopt;
        }
        *text = object.value(key).toString();
    }
    if (object.contains(lengthKey)) {
        const QJsonValue length = object.value(lengthKey);
        if (!length.isDouble() || !std::isfinite(length.toDouble())) {
            error = texts::fileBadField.arg(lengthKey);
            return std::nullopt;
        }
        place.length = length.toDouble();
    }
    if (const std::optional<QLatin1StringView> bad = readBeamOfPlace(object, place)) {
        error = texts::fileBadField.arg(*bad);
        return std::nullopt;
    }
    return place;
}

// Reads one row, or returns nothing with the error set. The order matters in places: the texts
// come before the numbers that may have to be parsed from them, the place before the bars that are
// allowed only on an imported row, and the mark of a row set by hand before the suggestion that
// such a row may lack.
std::optional<SectionInput> readSection(const QJsonValue& value, const QLocale& locale,
                                        QString& error)
{
    const QJsonObject object = value.toObject();
    // Both keys must be there and hold texts, but the texts may be empty or unreadable as numbers:
    // such a row is still a row of the table and is not refused.
    for (const QLatin1StringView key : {nameKey, areaKey}) {
        if (!object.value(key).isString()) {
            error = texts::fileBadField.arg(key);
            return std::nullopt;
        }
    }
    SectionInput section;
    section.name = object.value(nameKey).toString();
    section.area = object.value(areaKey).toString();
    if (object.contains(widthKey)) {
        if (!object.value(widthKey).isString()) {
            error = texts::fileBadField.arg(widthKey);
            return std::nullopt;
        }
        section.width = object.value(widthKey).toString();
    }
    // A height was a number of millimetres before it could be typed.
    const QJsonValue height = object.value(heightKey);
    if (height.isString()) {
        section.height = height.toString();
    } else if (const auto millimetres = wholeNumber(height, 1, std::numeric_limits<int>::max())) {
        // An old numeric height becomes the text a user would have typed: 600 turns into "600",
        // and with no number stored beside it that text is parsed further down.
        section.height = QString::number(*millimetres);
    } else if (object.contains(heightKey)) {
        error = texts::fileBadField.arg(heightKey);
        return std::nullopt;
    }
    for (const auto& [key, strongest, into] :
         {std::tuple{concreteKey, strongestConcrete, &section.concrete},
          std::tuple{steelKey, strongestSteel, &section.steel}}) {
        if (object.contains(key)) {
            *into = wholeNumber(object.value(key), 1, strongest);
            if (!*into) {
                error = texts::fileBadField.arg(key);
                return std::nullopt;
            }
        }
    }
    if (object.contains(framingKey)) {
        // A framing is stored by name, so each name framingName gives must be known to
        // framingNamed, or rows saved with it are refused on opening.
        section.framing = framingNamed(object.value(framingKey).toString());
        if (!section.framing) {
            error = texts::fileBadField.arg(framingKey);
            return std::nullopt;
        }
    }
    // Must follow the reading of area, width and height, since each text is the fallback when no
    // number is stored beside it.
    section.required = storedNumber(object, areaValueKey, section.area, locale);
    section.faceWidth = storedMillimetres(object, widthValueKey, section.width, locale);
    section.faceHeight = storedMillimetres(object, heightValueKey, section.height, locale);
    std::optional<BeamPlace> place = readPlace(object, error);
    if (!place) {
        return std::nullopt;
    }
    section.place = std::move(*place);
    for (const auto& [key, fewest, bars] :
         {std::tuple{continuousKey, fewestContinuous, &section.continuous},
          std::tuple{extraKey, 0, &section.extra}}) {
        if (object.contains(key)) {
            *bars = readBars(object.value(key), fewest);
            // Bars set for a face or station need a beam to belong to, so they are refused on a
            // row whose place was not imported, even when the bars themselves are well formed.
            if (!*bars || !section.place.imported()) {
                error = texts::fileBadField.arg(key);
                return std::nullopt;
            }
        }
    }
    // A row set by hand may keep its place among the suggestions too: its
    // beam's face's detailing.
    section.byHand = object.value(byHandKey).toBool();
    // The name place here hides the row's place above and is only the position among the
    // suggestions. Position 1 becomes rank 0.
    if (const auto place = wholeNumber(object.value(suggestionKey), 1, largestSuggestion)) {
        section.rank = static_cast<std::size_t>(*place - 1);
    } else if (!section.byHand || object.contains(suggestionKey)) {
        // Only a row set by hand may lack the suggestion. One that is present but not a whole
        // number in range is refused in either case, so a damaged value is not passed over.
        error = texts::fileBadField.arg(suggestionKey);
        return std::nullopt;
    }
    const QJsonArray groups = object.value(groupsKey).toArray();
    // An absent key or a value that is not an array gives an empty array, so this one check covers
    // those cases as well as a wrong number of groups.
    if (groups.size() != groupCount) {
        error = texts::fileBadField.arg(groupsKey);
        return std::nullopt;
    }
    for (int group = 0; group < groupCount; ++group) {
        const std::optional<core::GroupChoice> choice = readGroup(groups.at(group), error);
        if (!choice) {
            return std::nullopt;
        }
        section.arrangement.at(static_cast<std::size_t>(group)) = *choice;
    }
    return section;
}

// A non-empty error is how callers tell a failed reading. The result is built anew, so no rows or
// rules read before the failure go with it.
SectionFile refused(const QString& error)
{
    SectionFile read;
    read.error = error;
    return read;
}

} // namespace

// Applies the limits readBars sets for continuous bars, so that bars accepted here can be read
// back from a saved file. Counts of 2 and 30 pass, 1 and 31 do not. A change to one must be made
// to the other.
bool keepsContinuous(core::BarSet bars)
{
    return core::bars::millimetres(bars.diameter) > 0 && bars.count >= fewestContinuous &&
           bars.count <= mostContinuous;
}

// Builds the whole file as one text and converts it to UTF-8 once at the end. The header comes
// first, then the rows.
QByteArray sectionFileBytes(const std::vector<Section>& sections,
                            const core::SuggestionRules& rules, const QString& origin,
                            const QString& importedFrom)
{
    // Only an estimate for reserving memory, with one more share for the header: ten rows reserve
    // 10 x 128 + 128 = 1408 characters. Longer rows just make the text grow.
    constexpr qsizetype bytesPerRow = 128;
    QString out;
    out.reserve(static_cast<qsizetype>(sections.size()) * bytesPerRow + bytesPerRow);
    out += u'{';
    appendKey(out, formatKey);
    appendString(out, formatName);
    out += u',';
    appendKey(out, versionKey);
    // Only a table of beams needs this version: one of typed or pasted rows
    // stays readable by the program before it.
    const bool beams = std::any_of(sections.begin(), sections.end(),
                                   [](const Section& row) { return row.place.imported(); });
    // A single imported row is enough to raise the version of the whole file.
    out += QString::number(beams ? sectionFileVersion : rowsFileVersion);
    out += u',';
    appendKey(out, rulesKey);
    out += QString::fromUtf8(QJsonDocument(rulesJson(rules)).toJson(QJsonDocument::Compact));
    for (const auto& [key, name] :
         {std::pair{originKey, &origin}, std::pair{importedFromKey, &importedFrom}}) {
        // An empty name is left out, and reading an absent key gives an empty text again. The
        // comma can go before the key because the rules always stand ahead of it.
        if (!name->isEmpty()) {
            out += u',';
            appendKey(out, key);
            appendString(out, *name);
        }
    }
    out += u',';
    appendKey(out, sectionsKey);
    out += u'[';
    // A row a line, so that files compare and merge line by line.
    for (std::size_t row = 0; row < sections.size(); ++row) {
        // The separator goes before each row, so the last one has no comma after it. Without rows
        // the array holds only a line break, which is still valid JSON.
        out += row > 0 ? QLatin1StringView(",\n") : QLatin1StringView("\n");
        appendSection(out, sections.at(row));
    }
    out += QLatin1StringView("\n]}\n");
    return out.toUtf8();
}

// Reads all of the file or none of it: the first thing found wrong refuses the whole, so a table
// is never opened with rows silently missing. The checks go from the general to the particular, so
// that the message names the broadest cause.
SectionFile readSectionFile(const QByteArray& bytes, const QLocale& locale)
{
    // Checked ahead of the parser, which would otherwise report an empty file as a syntax error at
    // some offset.
    if (bytes.trimmed().isEmpty()) {
        return refused(texts::fileEmpty);
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        return refused(texts::fileNotJson.arg(parseError.offset));
    }
    const QJsonObject file = document.object();
    // JSON whose top level is an array gives an empty object, so it ends here too, as a file of
    // another kind.
    if (file.value(formatKey).toString() != formatName) {
        return refused(texts::fileOtherKind);
    }
    const std::optional<int> version =
        wholeNumber(file.value(versionKey), 1, std::numeric_limits<int>::max());
    if (!version || !file.value(sectionsKey).isArray()) {
        return refused(texts::fileOtherKind);
    }
    // Must come before the rules and rows are read: a newer file may hold fields this program does
    // not know, and the user should hear that it is newer, not that a row is bad.
    if (*version > sectionFileVersion) {
        return refused(texts::fileNewer.arg(*version));
    }
    SectionFile read;
    // Files of earlier versions follow the rules of the table they open in.
    if (*version >= rulesVersion) {
        // From version 5 on, the rules must be readable or the file is refused. For version 4 this
        // is skipped and the rules stay unset, which tells the caller that the file brought none.
        read.rules = readRulesJson(file.value(rulesKey));
        if (!read.rules) {
            return refused(texts::fileBadRules);
        }
    }
    const QJsonArray rows = file.value(sectionsKey).toArray();
    read.origin = file.value(originKey).toString();
    read.importedFrom = file.value(importedFromKey).toString();
    read.sections.reserve(static_cast<std::size_t>(rows.size()));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        QString error;
        std::optional<SectionInput> section = readSection(rows.at(row), locale, error);
        if (!section) {
            // Rows are counted from 1 for the user: the first, at index 0, is reported as row 1.
            // The number is made a text so that one call can fill both placeholders.
            return refused(texts::fileBadRow.arg(QString::number(row + 1), error));
        }
        read.sections.push_back(std::move(*section));
    }
    return read;
}

FileBytes readFileBytes(const QString& path)
{
    // Calls the overload with a size limit and the message to give when the file exceeds it, not
    // this function again. The division gives the limit in whole megabytes.
    return readFileBytes(path, largestSectionFile,
                         texts::fileTooLarge.arg(largestSectionFile / megabyte));
}

// Adds the file's name to errors of both kinds, those of opening the file and those of its
// content, so the functions it calls need not know the path.
SectionFile loadSectionFile(const QString& path, const QLocale& locale)
{
    const QString name = QFileInfo(path).fileName();
    const FileBytes file = readFileBytes(path);
    if (!file.error.isEmpty()) {
        // Name and reason are filled in by one call. With two calls in a row, a file name
        // containing "%2" would be taken for the second placeholder.
        return refused(texts::fileNotOpened.arg(name, file.error));
    }
    SectionFile read = readSectionFile(file.bytes, locale);
    if (!read.error.isEmpty()) {
        read.error = texts::fileNotOpened.arg(name, read.error);
    }
    return read;
}

// Returns an empty text on success, otherwise a message with the file's name. The bytes are
// written as given, so the caller makes them first with sectionFileBytes.
QString saveSectionFile(const QString& path, const QByteArray& bytes)
{
    if (const QString why = saveWhole(path, bytes); !why.isEmpty()) {
        return texts::fileNotSaved.arg(QFileInfo(path).fileName(), why);
    }
    return {};
}

} // namespace ui
