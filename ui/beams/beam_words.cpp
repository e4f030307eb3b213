// SPDX-License-Identifier: GPL-3.0-or-later
#include "beams/beam_words.h"

#include "beams/beam_texts.h"
#include "core/bar_sizes.h"
#include "design/area_number.h"
#include "import/import_texts.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace ui {

namespace {

// Turns a beam's bars, stirrups and check into the schedule's text, and reads typed continuous
// bars back from text. The check gathers findings face by face into one list, top before bottom,
// and joins them at the end, so the order of the calls is the order of the words. Diameters are
// held as indexes into a list and become millimetres only where text is written or read.
const QString& faceText(core::FaceSide side)
{
    return side == core::FaceSide::Top ? texts::topFace : texts::bottomFace;
}

const QString& stationText(std::size_t station)
{
    // Pointers to the shared texts, so a reference can be returned without a copy; their order
    // must follow the station index: start, middle, end.
    static const std::array<const QString*, core::stationCount> names{
        &texts::startLocation, &texts::middleLocation, &texts::endLocation};
    return *names.at(station);
}

// Why a station's bars fail it, each reason once.
QStringList failures(const core::StationBars& station)
{
    QStringList found;
    // A station without an outcome counts as short of steel, like one judged insufficient.
    if (!station.outcome || station.outcome->verdict == core::Verdict::Insufficient) {
        found.append(texts::stationShort);
    }
    if (!station.layers) {
        found.append(texts::stationDoesNotFit);
    }
    if (station.checks) {
        const core::FaceChecks& checks = *station.checks;
        // The code checks are optional inside the face checks, so the spacing check below can
        // still report when they are absent.
        if (checks.code && !checks.code->minimumMet) {
            found.append(texts::stationBelowMinimum);
        }
        if (checks.code && !checks.code->ductile) {
            found.append(texts::stationNotDuctile);
        }
        if (!checks.spacingMet) {
            found.append(texts::stationSpacing);
        }
    }
    // More groups than the lists hold: the bars are not laid as the design command lays them.
    if (found.isEmpty()) {
        found.append(texts::stationDoesNotFit);
    }
    return found;
}

void addFaceFindings(const core::FaceDetail& face, QStringList& found)
{
    const QString& side = faceText(face.side);
    // A stopped face gives one finding for the whole face and returns, since its stations hold no
    // detailing to report on.
    switch (face.stop) {
    case core::DetailStop::NoDiameters:
        found.append(texts::faceWithoutDiameters.arg(side));
        return;
    case core::DetailStop::TooMuchSteel:
        found.append(texts::faceTooMuchSteel.arg(side));
        return;
    case core::DetailStop::None:
        break;
    }
    for (std::size_t station = 0; station < core::stationCount; ++station) {
        const core::StationBars& bars = face.stations.at(station);
        if (!bars.fails) {
            continue;
        }
        const QString where = texts::position.arg(side, stationText(station));
        // A station failing for two reasons gives two findings, each with the same place in front.
        for (const QString& why : failures(bars)) {
            found.append(texts::stationFails.arg(where, why));
        }
    }
}

// The stop is tested first so that notes on a face without a detailing are not counted.
bool continuousBarsGovern(const core::FaceDetail& face)
{
    return face.stop == core::DetailStop::None &&
           std::any_of(face.stations.begin(), face.stations.end(),
                       [](const core::StationBars& station) {
                           return station.note == core::StationNote::ContinuousBarsGovern;
                       });
}

} // namespace

QString barSetText(core::BarSet bars)
{
    if (bars.count <= 0) {
        return {};
    }
    // The count fills %1 and the millimetres %2, so three bars of 20 mm read "3 T 20".
    return texts::barSet.arg(bars.count).arg(core::bars::millimetres(bars.diameter));
}

TypedBars readBarSet(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        return {};
    }
    // Digits as the area cells take them: Persian and Arabic-Indic too.
    QString latin = text;
    // The result is compared with the null character, not with '0', so a zero in another script is
    // converted as well; other characters stay as typed.
    for (QChar& c : latin) {
        if (const char digit = asciiDigit(c); digit != 0) {
            c = QLatin1Char(digit);
        }
    }
    // Anchored at both ends, so trailing text makes the whole entry unreadable; at most three
    // digits a number keeps toInt from overflowing.
    static const QRegularExpression barSet(
        QStringLiteral("^\\s*([0-9]{1,3})\\s*[Tt]\\s*([0-9]{1,3})\\s*$"));
    const QRegularExpressionMatch read = barSet.match(latin);
    if (!read.hasMatch()) {
        return {TypedBars::Reading::Unreadable, {}, 0, 0};
    }
    // Count and millimetres are kept even when the entry is refused below, so the caller can still
    // tell what was typed.
    TypedBars typed;
    typed.count = read.captured(1).toInt();
    typed.millimetres = read.captured(2).toInt();
    const std::optional<int> diameter = core::diameterIndexOf(typed.millimetres);
    // Index 0 is refused like a diameter not in the list. The diameter is tested before the count,
    // so an entry wrong in both reports the diameter.
    if (!diameter || *diameter == 0) {
        typed.reading = TypedBars::Reading::UnknownDiameter;
    } else if (typed.count < fewestContinuousBars || typed.count > mostContinuousBars) {
        typed.reading = TypedBars::Reading::BadCount;
    } else {
        typed.reading = TypedBars::Reading::Read;
        // The diameter's index goes first here, though the count comes first in the text.
        typed.bars = {*diameter, typed.count};
    }
    return typed;
}

QString extraText(const std::optional<core::ExtraBars>& extra)
{
    return extra ? barSetText(extra->bars) : QString();
}

QString sideBarsText(const std::optional<core::SideBars>& side)
{
    // Both no answer and an answer of zero bars print as empty; beamCheck tells the two apart.
    if (!side || side->count <= 0) {
        return {};
    }
    return texts::sideBarSet.arg(side->count).arg(core::bars::millimetres(side->diameter));
}

QString stirrupText(core::Stirrup stirrup)
{
    return texts::stirrup.arg(stirrup.diameter).arg(stirrup.spacing).arg(stirrup.legs);
}

BeamCheck beamCheck(const ExportedBeam& beam, const std::optional<core::BeamDetail>& detail)
{
    // Without a detail there is nothing to check, so attention is raised even if the export gave
    // no reasons and the text is empty.
    if (beam.needsAttention() || !detail) {
        return {beam.attention.join(u' '), true};
    }
    QStringList found;
    addFaceFindings(detail->top, found);
    addFaceFindings(detail->bottom, found);
    // Only a missing answer is a finding; side bars with a count of zero mean none are needed.
    if (!detail->side) {
        found.append(texts::sideBarsNotOnHand);
    }
    if (detail->stirrups && detail->stirrups->needsAttention()) {
        found.append(texts::stirrupDoesNotFit);
    }
    // Attention comes from the detail, not from whether the list holds anything, so the note added
    // next cannot raise it.
    const bool attention = detail->needsAttention();
    if (continuousBarsGovern(detail->top) || continuousBarsGovern(detail->bottom)) {
        found.append(texts::continuousBarsGovern);
    }
    // Reached with an empty list only when neither a finding nor the note was added.
    if (found.isEmpty()) {
        found.append(texts::beamCheckMet);
    }
    return {found.join(texts::beamCheckSeparator), attention};
}

} // namespace ui
