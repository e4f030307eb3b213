// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/beam_section_drawing.h"

#include "core/bar_sizes.h"
#include "core/longitudinal_detailer.h"
#include "report/report_page.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// Turns a beam's detailing into two pictures, one at a support and one at midspan, and paints them
// side by side. beamSections lays out the bars of each station in layers, picks the more crowded
// end and has pictureAt place every bar in millimetres of the beam. drawSection then only reads
// the picture, scaling it to page dots and turning heights measured upward into the painter's
// downward ones. sectionsSize and drawSections belong together: the gap appears only because the
// box is wider than the two sections.
constexpr double gapMm = 2.0;     // on the page, between the two sections
constexpr double outlineMm = 0.2; // the concrete's outline, on the page
const QColor stirrupColour(0x30, 0x30, 0xa0);

// How a station's bars lie: each face's layers.
struct StationLayers {
    core::LaidBars top;
    core::LaidBars bottom;
};

core::LaidBars laidAt(const core::StationBars& station)
{
    const std::vector<core::ranking::Kind> kinds = core::kindsOf(station.arrangement);
    int pieces = 0;
    for (const core::ranking::Kind& kind : kinds) {
        pieces += kind.pieces;
    }
    // Bars that fit in no layer are drawn in one, as they would be tried.
    return core::laidBars(kinds, station.layers.value_or(core::LayerSplit{pieces, 0}));
}

StationLayers layersAt(const core::BeamDetail& detail, core::Station station)
{
    return {laidAt(detail.top.at(station)), laidAt(detail.bottom.at(station))};
}

// More layers, then more bars: the more crowded.
std::tuple<std::size_t, int> crowding(const StationLayers& layers)
{
    int pieces = 0;
    std::size_t count = 0;
    for (const core::LaidBars* face : {&layers.top, &layers.bottom}) {
        // An empty layer adds nothing, so a face without bars does not count as crowded.
        count += (face->first.empty() ? 0 : 1) + (face->second.empty() ? 0 : 1);
        for (const std::vector<core::Bars>* layer : {&face->first, &face->second}) {
            for (const core::Bars& bars : *layer) {
                pieces += bars.count;
            }
        }
    }
    // Tuples compare from the left, so the bars decide only between equal numbers of layers: {3,
    // 7} outranks {2, 12}.
    return {count, pieces};
}

// The stirrup of the zone over the station, or of the whole beam.
std::optional<core::Stirrup> stirrupAt(const core::BeamDetail& detail, core::Station station)
{
    if (!detail.stirrups) {
        return std::nullopt;
    }
    const core::StirrupZoneKind wanted =
        station == core::Station::Start ? core::StirrupZoneKind::Start
        : station == core::Station::End ? core::StirrupZoneKind::End
                                        : core::StirrupZoneKind::Middle;
    for (const core::StirrupZone& zone : detail.stirrups->zones) {
        // A zone of the whole beam answers for any station, and the first match in the zones'
        // order is taken. With no match the picture has no stirrup and its hoop is dashed.
        if (zone.kind == wanted || zone.kind == core::StirrupZoneKind::Whole) {
            return zone.stirrup;
        }
    }
    return std::nullopt;
}

// The front group's diameter stands for the whole outer layer, which holds only while laidBars
// puts the thickest bars first; 0 when that layer is empty.
int largestOf(const core::LaidBars& bars)
{
    return bars.first.empty() ? 0 : bars.first.front().diameter;
}

SectionPicture pictureAt(const core::BeamDemand& beam, const core::BeamDetail& detail,
                         const core::BeamFace& settings, core::Station station,
                         const StationLayers& layers)
{
    SectionPicture picture{
        beam.width, beam.height, settings.cover, settings.stirrup, stirrupAt(detail, station), {}};
    // Until here the diameter is the settings' one, which remains for a hoop without a known
    // stirrup.
    if (picture.stirrup) {
        picture.stirrupDiameter = picture.stirrup->diameter;
    }
    core::BeamFace face = core::faceOf(beam, settings);
    // Must be set before any bar is placed: the bars have to lie inside the hoop that is drawn,
    // whose diameter may differ from the settings'.
    face.stirrup = picture.stirrupDiameter;
    picture.bars = core::placeFaceBars(layers.top, core::FaceSide::Top, beam.height, face);
    const std::vector<core::PlacedBar> bottom =
        core::placeFaceBars(layers.bottom, core::FaceSide::Bottom, beam.height, face);
    picture.bars.insert(picture.bars.end(), bottom.begin(), bottom.end());
    if (detail.side && detail.side->count > 0) {
        const std::vector<core::PlacedBar> side =
            core::placeSideBars(detail.side->count, core::bars::millimetres(detail.side->diameter),
                                beam.height, face, largestOf(layers.bottom), largestOf(layers.top));
        picture.bars.insert(picture.bars.end(), side.begin(), side.end());
    }
    return picture;
}

// A crosstie holds a bar: the one of a face's outer layer nearest to where
// the legs' even spacing puts it, the top's first, its corner bars left
// to the hoop and each bar to one tie; where neither face has such a bar
// free, the even place itself.
double crosstieAt(const SectionPicture& picture, double even, std::vector<double>& held)
{
    // held is shared by the calls for one section and keeps only distances across, so a tie on a
    // top bar also rules out a bottom bar at exactly the same distance.
    for (const bool top : {true, false}) {
        const auto onFace = [&picture, top](const core::PlacedBar& bar) {
            return (bar.up > picture.height / 2.0) == top;
        };
        std::vector<double> outer;
        // Starts at the far edge of the section, so that any bar on this face replaces it.
        double outermost = top ? 0 : picture.height;
        for (const core::PlacedBar& bar : picture.bars) {
            if (onFace(bar)) {
                outermost = top ? std::max(outermost, bar.up) : std::min(outermost, bar.up);
            }
        }
        for (const core::PlacedBar& bar : picture.bars) {
            // With bars at 440 and 390 in a section 500 high, the top's outermost is 440 and only
            // those bars are kept. Side bars also fall in one half or the other, and this test
            // drops them where the face has bars further out.
            if (onFace(bar) && std::abs(bar.up - outermost) < 1) {
                outer.push_back(bar.across);
            }
        }
        std::sort(outer.begin(), outer.end());
        // Two bars are the corners alone. The check also keeps the range below, which leaves out
        // the first and the last, from being formed on an empty list.
        if (outer.size() <= 2) {
            continue;
        }
        std::vector<double> free;
        std::copy_if(std::next(outer.begin()), std::prev(outer.end()), std::back_inserter(free),
                     [&held](double across) {
                         // Exact comparison of doubles works here because held takes its values
                         // unchanged from these same bars.
                         return std::find(held.begin(), held.end(), across) == held.end();
                     });
        if (!free.empty()) {
            // At equal distances the first is taken, the smaller one as the list is sorted: for
            // 200 between free bars at 150 and 250 it is 150.
            const double nearest =
                *std::min_element(free.begin(), free.end(), [even](double a, double b) {
                    return std::abs(a - even) < std::abs(b - even);
                });
            held.push_back(nearest);
            return nearest;
        }
    }
    return even;
}

void drawSection(QPainter& painter, const SectionPicture& picture, QPointF topLeft, double scale)
{
    // Heights count up from the section's bottom, the painter's down from its top: up 440 of 500
    // at scale 0.2 lies 12 dots below topLeft.
    const auto at = [&](double across, double up) {
        return topLeft + QPointF(across * scale, (picture.height - up) * scale);
    };
    painter.setPen(QPen(Qt::black, reportDots(outlineMm)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(topLeft, QSizeF(picture.width * scale, picture.height * scale)));

    // The hoop and its crossties along their centrelines.
    const double inset = picture.cover + picture.stirrupDiameter / 2.0;
    const core::HoopSides sides =
        core::hoopSides(picture.width, picture.height, picture.cover, picture.stirrupDiameter);
    // As thick as the stirrup is at this scale, but no thinner than the outline. A pen lies half
    // to each side of its line, hence the inset: cover 40 and diameter 10 give 45.
    QPen hoop(stirrupColour, std::max(picture.stirrupDiameter * scale, reportDots(outlineMm)));
    if (!picture.stirrup) {
        hoop.setStyle(Qt::DashLine);
    }
    painter.setPen(hoop);
    painter.drawRect(
        QRectF(at(inset, picture.height - inset), QSizeF(sides.across * scale, sides.up * scale)));
    const int legs = picture.stirrup ? picture.stirrup->legs : 2;
    std::vector<double> held;
    // The first and last legs are the hoop's own sides, so two legs draw no crosstie. With 4 legs,
    // an inset of 45 and 300 between the sides, the even places are 145 and 245.
    for (int leg = 1; leg + 1 < legs; ++leg) {
        const double across = crosstieAt(picture, inset + sides.across * leg / (legs - 1), held);
        painter.drawLine(at(across, inset), at(across, picture.height - inset));
    }

    // Without a pen the circles keep their true diameter. They are painted last, to lie over the
    // crossties that run through their centres.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const core::PlacedBar& bar : picture.bars) {
        const double radius = bar.diameter * scale / 2;
        painter.drawEllipse(at(bar.across, bar.up), radius, radius);
    }
}

} // namespace

BeamSections beamSections(const core::BeamDemand& beam, const core::BeamDetail& detail,
                          const core::BeamFace& settings)
{
    const StationLayers start = layersAt(detail, core::Station::Start);
    const StationLayers end = layersAt(detail, core::Station::End);
    const bool endCrowded = crowding(end) > crowding(start);
    // The station and the layers must be of the same end: pictureAt finds the stirrup by the one
    // and places the bars from the other.
    return {pictureAt(beam, detail, settings,
                      endCrowded ? core::Station::End : core::Station::Start,
                      endCrowded ? end : start),
            pictureAt(beam, detail, settings, core::Station::Middle,
                      layersAt(detail, core::Station::Middle))};
}

QSizeF sectionsSize(const BeamSections& sections, double dotsPerMm)
{
    // The gap is measured on the page, so it does not shrink with the beam's scale.
    return {(sections.support.width + sections.middle.width) * dotsPerMm + reportDots(gapMm),
            std::max(sections.support.height, sections.middle.height) * dotsPerMm};
}

void drawSections(QPainter& painter, const BeamSections& sections, const QRectF& box,
                  double dotsPerMm)
{
    // This hint, and the pen and brush set in drawSection, stay on the painter afterwards.
    painter.setRenderHint(QPainter::Antialiasing);
    // Both sections hang from the box's top edge, so a shallower one leaves its space below.
    drawSection(painter, sections.support,
                QPointF(box.right() - sections.support.width * dotsPerMm, box.top()), dotsPerMm);
    drawSection(painter, sections.middle, box.topLeft(), dotsPerMm);
}

} // namespace ui
