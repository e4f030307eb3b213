// SPDX-License-Identifier: GPL-3.0-or-later
#include "sections/beam_place.h"

#include "import/import_texts.h"

#include <array>

namespace ui {

namespace {

// Turns a beam position into the table's text and into a sort number. Both go through
// locationIndex(), which searches one short list without regard to case and returns the list's
// size for a location it does not hold. The list's order is therefore also the sort order along
// the beam.
struct KnownLocation {
    QLatin1StringView name;
    const QString& text;
};

const std::array<KnownLocation, 3>& knownLocations()
{
    static const std::array<KnownLocation, 3> locations{{
        {QLatin1StringView("End-I"), texts::startLocation},
        {QLatin1StringView("Middle"), texts::middleLocation},
        {QLatin1StringView("End-J"), texts::endLocation},
    }};
    return locations;
}

// The location's place among the known ones, or their count.
int locationIndex(const QString& location)
{
    int index = 0;
    for (const KnownLocation& known : knownLocations()) {
        if (location.compare(known.name, Qt::CaseInsensitive) == 0) {
            return index;
        }
        ++index;
    }
    return index;
}

} // namespace

QString positionText(const BeamPlace& place)
{
    if (!place.imported()) {
        return {};
    }
    const int index = locationIndex(place.location);
    const QString location = index < static_cast<int>(knownLocations().size())
                                 ? knownLocations().at(static_cast<std::size_t>(index)).text
                                 : place.location;
    return texts::position.arg(
        place.face == BeamPlace::Face::Top ? texts::topFace : texts::bottomFace, location);
}

int positionOrder(const BeamPlace& place)
{
    // Each face takes four numbers, three known locations and one for the others: top "Middle" is
    // 1, bottom "End-I" is 4 and an unknown bottom location 7.
    const int faces = place.face == BeamPlace::Face::Bottom ? 1 : 0;
    return faces * (static_cast<int>(knownLocations().size()) + 1) + locationIndex(place.location);
}

} // namespace ui
