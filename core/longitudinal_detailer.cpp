// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/longitudinal_detailer.h"

#include "core/bar_sizes.h"
#include "core/code_checks.h"
#include "core/development_length.h"
#include "core/face_design.h"
#include "core/rank_key.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <tuple>

namespace core {

namespace {

using ranking::Kind;

constexpr int cornerBars = 2;
// The highest count the search tries and one of the factors that size the memo tables, so every
// count and extra used as a table index must stay at or below it.
constexpr int largestPieces = ranking::groupCount * ranking::maxPiecesPerGroup;
constexpr double hoopSpacing = 75; // the least the hinge zone's hoops may be apart
constexpr double endRun = 0.3;     // of the length, an end's extra bars at least
constexpr double middleRun = 0.7;  // of the length, the middle's at least
constexpr double millimetresPerMetre = 1000;
constexpr double squareMillimetresPerCm2 = 100;
constexpr int steps = diametersInAStep + 1; // C's diameter and the two below it
// One past the last real step, so that it can be a bit of its own beside steps 0 to steps - 1 in
// the plan search. It must not reach the memo index, which has room for real steps only.
constexpr int noStep = steps;               // no extra bars

// Arrays kept by station follow the order of the enumerators, so their values must run from 0 up
// to stationCount - 1 for this and its inverse below.
std::size_t indexOf(Station station)
{
    return static_cast<std::size_t>(station);
}

Station stationAt(std::size_t index)
{
    return static_cast<Station>(index);
}

// A diameter in this code is an index into the list of bars, not a size: one step smaller is index
// minus one, and lengths, areas and weights need the millimetres from here.
int millimetres(int diameter)
{
    return bars::millimetres(diameter);
}

double kilograms(BarSet bars, double length)
{
    return bars.count * bars::kilogramsPerMetre(millimetres(bars.diameter)) * length /
           millimetresPerMetre;
}

// Each kind is rounded up on its own, as a group holds one diameter. With ten pieces to a group,
// 12 and 3 pieces take 2 + 1 = 3 groups, though 15 of one kind would take 2.
int groupsOf(std::span<const Kind> kinds)
{
    int groups = 0;
    for (const Kind& kind : kinds) {
        groups += (kind.pieces + ranking::maxPiecesPerGroup - 1) / ranking::maxPiecesPerGroup;
    }
    return groups;
}

// C with m extras `step` diameters below it, from the largest down: held
// without the heap, as the search makes millions of them.
class StationKinds {
public:
    StationKinds(BarSet continuous, int step, int extra)
    {
        // Extras of the same diameter merge into one kind, and no extras leave no empty second
        // kind, so the functions given these kinds never see a diameter twice or a zero count from
        // extras.
        if (extra == 0 || step == 0) {
            m_kinds[0] = {continuous.diameter, continuous.count + extra};
        } else {
            m_kinds = {
                {{continuous.diameter, continuous.count}, {continuous.diameter - step, extra}}};
            m_size = 2;
        }
    }
    // The span points into this object, so the object must outlive it: keep it in a local, or use
    // the span within the same full expression.
    [[nodiscard]] std::span<const Kind> all() const { return std::span(m_kinds).first(m_size); }

private:
    std::array<Kind, 2> m_kinds{};
    std::size_t m_size = 1;
};

double providedOf(std::span<const Kind> kinds)
{
    // Asked for no area, as just the provided total is read. Without an outcome the area is 0,
    // which meets no positive demand.
    const std::optional<DesignOutcome> outcome = designOutcome(arrangementOf(kinds), 0);
    return outcome ? outcome->provided.total : 0;
}

// Short of the area as the design command has it: a negative surplus.
bool meets(double provided, double asked)
{
    // An area exactly equal to the one asked is enough.
    return provided - asked >= 0.0;
}

// The diameters that may be longitudinal bars of the face.
Diameters allowedOf(const FaceRequirement& requirement)
{
    Diameters allowed;
    for (int diameter = 1; diameter <= ranking::largestDiameterIndex; ++diameter) {
        // The list indices start at 1, so bit 0 stays clear and never passes for a bar.
        allowed.set(static_cast<std::size_t>(diameter),
                    offers(requirement.face, diameter) &&
                        !tooSmallForHoops(millimetres(diameter), requirement.face.materials,
                                          requirement.framing));
    }
    return allowed;
}

bool allows(const Diameters& allowed, int diameter)
{
    // The range is tested before the cast, because callers pass a diameter less a step: index 1
    // less 2 is -1, which would become a huge position in the set.
    return diameter > 0 && diameter <= ranking::largestDiameterIndex &&
           allowed.test(static_cast<std::size_t>(diameter));
}

// One way to give a station its bars with these continuous bars.
struct Option {
    int step = noStep;
    int count = 0;
    // Of the extras alone, over their run, in kilograms; the continuous bars are the same for all
    // options and are added once in the plan.
    double weight = 0;
    int layers = 0;
    bool ductile = false;

    // Lighter first, then fewer bars, then the smaller step, which is the larger diameter.
    // Continuous bars alone weigh 0 here, so they win wherever they are an option of the same
    // class.
    [[nodiscard]] auto order() const { return std::tuple(weight, count, step); }
};

// A face's bars: C and each station's option, with what ranks them.
struct Plan {
    BarSet continuous;
    std::array<Option, stationCount> picks{};
    // Starts true and is and-ed with each station's pick, so one station that is not ductile makes
    // the whole plan so. The layers start at 0 and take the largest in the same way.
    bool ductile = true;
    int layers = 0;
    int diameters = 0;
    double weight = 0;
    int bars = 0;

    // Weights are compared to the milligram: the runs are fractions of the
    // length, so that different bars often weigh the same, and sums in
    // another order would part them in their last bits.
    [[nodiscard]] auto rank() const
    {
        constexpr double milligramsPerKilogram = 1e6;
        // The smaller tuple is the better plan, so the two wishes for more are turned round:
        // ductile is negated and the diameter has its sign changed. A weight of 12.3456784 kg
        // compares as 12345678.
        return std::tuple(!ductile, layers, diameters, std::llround(weight * milligramsPerKilogram),
                          bars, -continuous.diameter);
    }
    [[nodiscard]] std::optional<BarSet> extraAt(std::size_t station) const
    {
        const Option& pick = picks.at(station);
        if (pick.step == noStep) {
            return std::nullopt;
        }
        // The step is taken back to a list index: continuous bars of index 6 with step 2 have
        // extras of index 4.
        return BarSet{continuous.diameter - pick.step, pick.count};
    }
};

} // namespace

TorsionShares torsionShares(double torsionLongitudinal, int width, int height,
                            const BeamFace& settings)
{
    // A cover and half a stirrup come off at each side, which makes two covers and one whole
    // stirrup. With cover 40 and stirrup 10 the inset is 90, so a 300 by 500 section has a
    // centreline of 210 by 410.
    const double inset = 2.0 * settings.cover + settings.stirrup;
    const double across = width - inset;
    const double up = height - inset;
    // Leaves both shares at zero, and keeps the division below away from a perimeter of nothing.
    if (across <= 0 || up <= 0 || torsionLongitudinal <= 0) {
        return {};
    }
    const double perimeter = 2 * (across + up);
    // The two shares differ in unit: the face's is turned into cm² to be added to the bending
    // steel, the side's stays in mm². For 210 by 410 the perimeter is 1240, so 1240 mm² gives 2.1
    // cm² to each face and 410 mm² to each side.
    return {torsionLongitudinal * across / perimeter / squareMillimetresPerCm2,
            torsionLongitudinal * up / perimeter};
}

SeismicShares seismicShares(Framing framing)
{
    switch (framing) {
    case Framing::Special:
        // The fractions are written with 1.0, as integer division would make every share 0.
        return {1.0 / 2, 1.0 / 4};
    case Framing::Intermediate:
        return {1.0 / 3, 1.0 / 5};
    case Framing::Ordinary:
        break;
    }
    return {};
}

bool tooSmallForHoops(double diameter, const Materials& materials, Framing framing)
{
    constexpr int mildSteel = 420;
    const double times = materials.steel > mildSteel ? 5 : 6;
    // A bar that gives exactly 75 mm still passes. At steel 420 a 12 mm bar gives 72 and is too
    // small; at 500 even a 14 mm bar gives 70 and is too small, while 16 mm gives 80.
    return framing == Framing::Special && times * diameter < hoopSpacing;
}

double FaceRequirement::asked(std::size_t station) const
{
    return std::max(required.at(station), least.at(station));
}

bool FaceRequirement::takesExtras(std::size_t station) const
{
    return side == FaceSide::Bottom || stationAt(station) != Station::Middle;
}

BeamFace faceOf(const BeamDemand& beam, const BeamFace& settings)
{
    // Starts from the whole of the settings, so the cover, stirrup, layers and diameters on hand
    // are kept and just the beam's own values replace theirs.
    BeamFace face = settings;
    face.width = beam.width;
    face.materials = beam.materials;
    return face;
}

namespace {

// The part common to both faces. It leaves the frame's least areas and the continuous share at
// zero, for the top and bottom versions to fill in.
FaceRequirement requirementOf(const BeamDemand& beam, const BeamFace& settings, FaceSide side)
{
    FaceRequirement requirement;
    requirement.side = side;
    requirement.face = faceOf(beam, settings);
    requirement.height = beam.height;
    requirement.length = beam.length;
    requirement.framing = beam.framing;
    for (std::size_t station = 0; station < stationCount; ++station) {
        const StationDemand& demand = beam.stations.at(station);
        const double share =
            torsionShares(demand.torsionLongitudinal, beam.width, beam.height, settings).face;
        // The torsion share is worked out station by station, since each has its own torsion
        // steel, and both faces take the same amount.
        requirement.required.at(station) =
            (side == FaceSide::Top ? demand.top : demand.bottom) + share;
    }
    return requirement;
}

double providedAt(const FaceDetail& detail, Station station)
{
    // A station of the top without an outcome counts as 0, so it puts no bound on the bottom.
    const std::optional<DesignOutcome>& outcome = detail.at(station).outcome;
    return outcome ? outcome->provided.total : 0;
}

} // namespace

FaceRequirement topRequirement(const BeamDemand& beam, const BeamFace& settings)
{
    FaceRequirement requirement = requirementOf(beam, settings, FaceSide::Top);
    // Set as a share and not as a least area, because the top's provided ends are not known until
    // its extras are picked; the search tests it for each arrangement.
    requirement.continuousShare = seismicShares(beam.framing).everyStation;
    return requirement;
}

FaceRequirement bottomRequirement(const BeamDemand& beam, const BeamFace& settings,
                                  const FaceDetail& top)
{
    FaceRequirement requirement = requirementOf(beam, settings, FaceSide::Bottom);
    const SeismicShares shares = seismicShares(beam.framing);
    const double start = providedAt(top, Station::Start);
    const double end = providedAt(top, Station::End);
    // Fills every station before the ends are raised, so the order matters. For a special frame
    // with 20 cm² at the start and 12 at the end, all get 5; then the start rises to 10 and the
    // end to 6, and the middle stays at 5.
    requirement.least.fill(shares.everyStation * std::max(start, end));
    auto& least = requirement.least;
    least.at(indexOf(Station::Start)) =
        std::max(least.at(indexOf(Station::Start)), shares.endBottom * start);
    least.at(indexOf(Station::End)) =
        std::max(least.at(indexOf(Station::End)), shares.endBottom * end);
    return requirement;
}

double developmentLengthOf(const FaceRequirement& requirement, int diameter)
{
    const double bar = millimetres(diameter);
    // A bottom bar is never a top bar whatever the depth, so the height is asked about for the top
    // face alone.
    const bool topBar = requirement.side == FaceSide::Top &&
                        castOverDeepConcrete(requirement.height, requirement.face, bar);
    return developmentLength(bar, requirement.face.materials, topBar);
}

std::optional<ExtraBars> extraRun(const FaceRequirement& requirement, Station station, BarSet bars)
{
    const double length = requirement.length;
    const double developed = developmentLengthOf(requirement, bars.diameter);
    if (station == Station::Middle) {
        // With a length of 6000 and a development length of 1000, the run is the larger of 4200
        // and 2000, so the bars go from 900 to 5100.
        const double run = std::max(middleRun * length, 2 * developed);
        if (run >= length) {
            return std::nullopt;
        }
        return ExtraBars{bars, (length - run) / 2, (length + run) / 2};
    }
    const double run = std::max(endRun * length, developed);
    // Each end is held to half the length without looking at the other end. With a length of 6000,
    // a development length of 3000 or more leaves the station without extras.
    if (run >= length / 2) {
        return std::nullopt;
    }
    return station == Station::Start ? ExtraBars{bars, 0, run}
                                     : ExtraBars{bars, length - run, length};
}

namespace {

// Where C with m extras `step` diameters below it is kept among every such
// arrangement.
constexpr int arrangementCount =
    (ranking::largestDiameterIndex + 1) * (largestPieces + 1) * steps * (largestPieces + 1);
constexpr auto arrangementsKept = static_cast<std::size_t>(arrangementCount);

std::size_t keptAt(BarSet continuous, int step, int extra)
{
    // A number with four digits: diameter, count, step, extra. Each must stay below its own base
    // or it lands in another arrangement's slot. With 30 pieces at most and 3 steps, diameter 5,
    // count 4, step 1 and 2 extras give ((5·31 + 4)·3 + 1)·31 + 2 = 14820.
    const int at = ((continuous.diameter * (largestPieces + 1) + continuous.count) * steps + step) *
                       (largestPieces + 1) +
                   extra;
    return static_cast<std::size_t>(at);
}

} // namespace

// One byte for each possible arrangement, all zero at first, which means not worked out yet.
LongitudinalDetailer::Section::Section(const BeamFace& face, int height)
    : m_face(face), m_height(height), m_known(arrangementsKept)
{
}

LongitudinalDetailer::Facts LongitudinalDetailer::Section::facts(BarSet continuous, int step,
                                                                 int extra) const
{
    // The low four bits are flags and the high four hold the number of layers. Two layers with
    // every flag set are 32 + 15 = 47, and 47 shifted by 4 gives 2 again.
    enum : std::uint8_t { known = 1, fits = 2, buildable = 4, ductile = 8, layersShift = 4 };
    const int at = ((continuous.diameter * (largestPieces + 1) + continuous.count) * steps + step) *
                       (largestPieces + 1) +
                   extra;
    // The same numbering as keptAt. The byte is written from a const method, so threads that share
    // a detailer must not call it at the same time.
    std::uint8_t& memo = m_known.at(static_cast<std::size_t>(at));
    if ((memo & known) == 0) {
        // Set before the tests, so that an arrangement that does not fit is remembered too and not
        // laid out again.
        memo = known;
        const StationKinds laid(continuous, step, extra);
        const std::span<const Kind> kinds = laid.all();
        const std::optional<LayerSplit> split = layerSplit(kinds, m_face);
        // When this fails, the other flags and the layers stay 0, so a caller may read buildable
        // or ductile without testing fits first.
        if (split && groupsOf(kinds) <= ranking::groupCount) {
            memo |= fits;
            memo |= static_cast<std::uint8_t>(split->layers() << layersShift);
            if (isBuildable(kinds, m_face)) {
                memo |= buildable;
            }
            // The asked area is 0 because the memo is shared by all demands on this section;
            // nothing that depends on a station's demand may be kept here.
            const std::optional<CodeCheck> code =
                checkSection(laidBars(kinds, *split), m_face, m_height, 0);
            // A section for which there is no check to read counts as ductile, so the lack of one
            // does not push a plan down the ranking.
            if (!code || code->ductile) {
                memo |= ductile;
            }
        }
    }
    return {(memo & fits) != 0, (memo & buildable) != 0, memo >> layersShift,
            (memo & ductile) != 0};
}

double LongitudinalDetailer::providedArea(BarSet continuous, int step, int extra) const
{
    // Allocated at the first use. The areas depend on the bars alone and not on the section, so
    // one table serves every beam and is not dropped with the sections.
    if (m_provided.empty()) {
        m_provided.assign(arrangementsKept, -1);
    }
    double& area = m_provided.at(keptAt(continuous, step, extra));
    // Negative marks an area not worked out; a real result of 0 is kept like any other.
    if (area < 0) {
        area = providedOf(StationKinds(continuous, step, extra).all());
    }
    return area;
}

const LongitudinalDetailer::Section&
LongitudinalDetailer::section(const FaceRequirement& requirement) const
{
    constexpr std::size_t sectionsKept = 64;
    const BeamFace& face = requirement.face;
    // Whatever the layout or the checks read from the face must be part of this key. A field left
    // out would let two different sections share one memo and give each other's answers.
    const SectionKey key{face.width,
                         requirement.height,
                         face.cover,
                         face.stirrup,
                         face.aggregate,
                         face.layers,
                         face.diameters.to_ullong(),
                         face.materials.concrete,
                         face.materials.steel};
    auto found = m_sections.find(key);
    if (found == m_sections.end()) {
        if (m_sections.size() >= sectionsKept) {
            // Drops every section at once, which costs only working them out again. It also ends
            // the life of references returned earlier, so a caller must not keep one across
            // another call of this method.
            m_sections.clear();
        }
        found = m_sections.emplace(key, Section(face, requirement.height)).first;
    }
    return found->second;
}

namespace {

// Each station's ways of giving it its bars with these continuous bars: C
// alone, or C with m extras of a diameter, for each diameter the fewest m
// that meet the station, then more while a lighter class (fewer layers,
// ductile) may still come. More bars of one diameter add weight and bars.
// A station none of which meets it has none.
template <class FactsOf, class AreaOf>
std::array<std::vector<Option>, stationCount>
stationOptions(const FaceRequirement& requirement, const Diameters& allowed, BarSet continuous,
               const FactsOf& factsOf, const AreaOf& areaOf)
{
    // The continuous bars must already be within the memo's ranges, as their diameter and count go
    // straight into the table index.
    const auto alone = factsOf(continuous, 0, 0);
    const double continuousArea = areaOf(continuous, 0, 0);
    const auto carries = [&](std::size_t station) {
        return alone.buildable && meets(continuousArea, requirement.asked(station));
    };
    std::array<std::vector<Option>, stationCount> options;
    for (std::size_t station = 0; station < stationCount; ++station) {
        const double asked = requirement.asked(station);
        std::vector<Option>& found = options.at(station);
        // Even when the continuous bars are enough, the extras below are still tried, since they
        // may bring another class of layers or ductility.
        if (carries(station)) {
            found.push_back({noStep, 0, 0, alone.layers, alone.ductile});
        }
        for (int step = 0; requirement.takesExtras(station) && step < steps; ++step) {
            const int diameter = continuous.diameter - step;
            if (!allows(allowed, diameter)) {
                continue;
            }
            // The run depends on the diameter and not on the count, so one bar stands for any
            // number of them. Without a run this diameter cannot serve the station, but a smaller
            // one, with a shorter development length, may.
            const std::optional<ExtraBars> run =
                extraRun(requirement, stationAt(station), {diameter, 1});
            if (!run) {
                continue;
            }
            const double perBar = kilograms({diameter, 1}, run->length());
            // The fewest that may meet the area, a bar fewer for the rounding.
            const double barArea = bars::handArea(millimetres(diameter), 1);
            // A starting point only; the exact test is below. With 20 cm² asked, 12 provided and 2
            // to a bar, the quotient is 4 and the loop starts at 3. When nothing is lacking the
            // quotient is zero or negative and it starts at 1.
            const int fewest =
                std::max(1, static_cast<int>(std::floor((asked - continuousArea) / barArea)) - 1);
            for (int extra = fewest; extra <= largestPieces; ++extra) {
                const StationKinds laid(continuous, step, extra);
                const std::span<const Kind> kinds = laid.all();
                // More extras never take fewer groups, so the rest of this diameter is out as
                // well.
                if (groupsOf(kinds) > ranking::groupCount) {
                    break;
                }
                const double provided = areaOf(continuous, step, extra);
                if (!meets(provided, asked)) {
                    continue;
                }
                // The continuous bars would be too small a share of this station, and each further
                // extra makes it worse. With a share of 1/4, continuous bars of 5 cm² allow no
                // station more than 20.
                if (requirement.continuousShare * provided > continuousArea) {
                    break;
                }
                const auto facts = factsOf(continuous, step, extra);
                if (!facts.buildable) {
                    continue;
                }
                found.push_back({step, extra, extra * perBar, facts.layers, facts.ductile});
                // The best class there is: more bars of this diameter could only be heavier.
                if (facts.layers == 1 && facts.ductile) {
                    break;
                }
            }
        }
    }
    return options;
}

// Every station's ways, when each has one.
template <class FactsOf, class AreaOf>
std::optional<std::array<std::vector<Option>, stationCount>>
optionsWith(const FaceRequirement& requirement, const Diameters& allowed, BarSet continuous,
            const FactsOf& factsOf, const AreaOf& areaOf)
{
    // The top's middle takes no extras: continuous bars that do not carry
    // it alone are no detailing, whatever the ends would take.
    const double continuousArea = areaOf(continuous, 0, 0);
    // Tested before any extras are looked at, so hopeless continuous bars cost two memo lookups
    // and not a whole search.
    const bool buildable = factsOf(continuous, 0, 0).buildable;
    for (std::size_t station = 0; station < stationCount; ++station) {
        if (!requirement.takesExtras(station) &&
            !(buildable && meets(continuousArea, requirement.asked(station)))) {
            return std::nullopt;
        }
    }
    std::array<std::vector<Option>, stationCount> options =
        stationOptions(requirement, allowed, continuous, factsOf, areaOf);
    if (std::any_of(options.begin(), options.end(),
                    [](const std::vector<Option>& found) { return found.empty(); })) {
        return std::nullopt;
    }
    return options;
}

// Continuous bars the user gave, which no detailing carries everywhere:
// each station that some extras meet takes its lightest, the others none,
// so that only the stations short of their area fail.
template <class FactsOf, class AreaOf>
std::array<std::optional<BarSet>, stationCount>
bestEffortExtras(const FaceRequirement& requirement, const Diameters& allowed, BarSet continuous,
                 const FactsOf& factsOf, const AreaOf& areaOf)
{
    std::array<std::optional<BarSet>, stationCount> extras;
    const std::array<std::vector<Option>, stationCount> options =
        stationOptions(requirement, allowed, continuous, factsOf, areaOf);
    for (std::size_t station = 0; station < stationCount; ++station) {
        const std::vector<Option>& found = options.at(station);
        // Here each station is judged by itself: ductile first, then fewer layers, then the
        // lightest. There is no plan to weigh, so the number of distinct diameters plays no part.
        const auto lightest =
            std::min_element(found.begin(), found.end(), [](const Option& a, const Option& b) {
                return std::tuple(!a.ductile, a.layers, a.order()) <
                       std::tuple(!b.ductile, b.layers, b.order());
            });
        // An empty list gives its end, and that station stays without extras, as does one where
        // the continuous bars alone come first.
        if (lightest != found.end() && lightest->step != noStep) {
            extras.at(station) = BarSet{continuous.diameter - lightest->step, lightest->count};
        }
    }
    return extras;
}

// The best plan with these continuous bars. For a given C the weight and
// the bars are sums over the stations: for each class of every station
// ductile or not, each cap on the layers and each set of smaller extra
// diameters, each station takes its lightest option within them, and the
// best of those plans is the best of all. Extras of C's own diameter add
// no diameter, so every set holds them; a class no option tells apart
// from another is tried once.
std::optional<Plan> bestPlan(const FaceRequirement& requirement, BarSet continuous,
                             const std::array<std::vector<Option>, stationCount>& options)
{
    bool unductile = false;
    bool oneLayer = false;
    bool twoLayers = false;
    unsigned smaller = 0;
    for (const std::vector<Option>& station : options) {
        for (const Option& option : station) {
            unductile = unductile || !option.ductile;
            oneLayer = oneLayer || option.layers == 1;
            twoLayers = twoLayers || option.layers == 2;
            if (option.step != noStep && option.step != 0) {
                // One bit for each step, not for each diameter: steps 1 and 2 both present make 2
                // + 4 = 6. Bit 0 is left out, as extras of the continuous diameter are always
                // allowed.
                smaller |= 1U << option.step;
            }
        }
    }
    const double continuousWeight = kilograms(continuous, requirement.length);
    std::optional<Plan> best;
    // The first pass takes ductile options only; the second takes either kind and is skipped when
    // every option is ductile, as it would find the same plans again.
    for (const bool ductile : {true, false}) {
        if (!ductile && !unductile) {
            continue;
        }
        // A cap of 1 is tried only when some options have one layer and others two; otherwise 2
        // alone gives the same picks. An option of more than two layers is never taken.
        for (int cap = oneLayer && twoLayers ? 1 : 2; cap <= 2; ++cap) {
            // Each subset of the smaller diameters present, the empty one included.
            for (unsigned diameters = smaller;; diameters = (diameters - 1) & smaller) {
                const unsigned within = diameters | 1U | (1U << noStep);
                Plan plan{continuous};
                plan.weight = continuousWeight;
                plan.bars = continuous.count;
                unsigned used = 0;
                bool complete = true;
                for (std::size_t station = 0; station < stationCount && complete; ++station) {
                    const Option* pick = nullptr;
                    for (const Option& option : options.at(station)) {
                        if (((within >> option.step) & 1U) != 0 && option.layers <= cap &&
                            (option.ductile || !ductile) &&
                            (pick == nullptr || option.order() < pick->order())) {
                            pick = &option;
                        }
                    }
                    if (pick == nullptr) {
                        complete = false;
                        continue;
                    }
                    plan.picks.at(station) = *pick;
                    plan.ductile = plan.ductile && pick->ductile;
                    plan.layers = std::max(plan.layers, pick->layers);
                    plan.weight += pick->weight;
                    plan.bars += pick->count;
                    if (pick->step != noStep && pick->step != 0) {
                        // Records the diameters picked, not those allowed, so a plan found under a
                        // wide set that needs just one of them is ranked by that one. Two stations
                        // with the same step count once.
                        used |= 1U << pick->step;
                    }
                }
                if (complete) {
                    plan.diameters = 1 + std::popcount(used);
                    // Strictly better, so that among equal plans the first one found stays.
                    if (!best || plan.rank() < best->rank()) {
                        best = plan;
                    }
                }
                if (diameters == 0) {
                    break;
                }
            }
        }
    }
    return best;
}

// Works everything out anew from the bars, whether the search chose them or the user gave them,
// and judges each station against its own demand. A station that fails is marked and still
// returned.
FaceDetail detailOf(const FaceRequirement& requirement, BarSet continuous,
                    const std::array<std::optional<BarSet>, stationCount>& extras)
{
    FaceDetail detail;
    detail.side = requirement.side;
    detail.continuous = continuous;
    detail.weight = kilograms(continuous, requirement.length);
    for (std::size_t station = 0; station < stationCount; ++station) {
        StationBars& bars = detail.stations.at(station);
        bars.required = requirement.required.at(station);
        bars.seismicLeast = requirement.least.at(station);
        StationKinds laid(continuous, 0, 0);
        if (const std::optional<BarSet>& extra = extras.at(station)) {
            // When there is no room for the run, the extras are dropped: the station is laid,
            // weighed and checked with the continuous bars alone.
            bars.extra = extraRun(requirement, stationAt(station), *extra);
            if (bars.extra) {
                detail.weight += kilograms(*extra, bars.extra->length());
                // The step is only a difference that the constructor takes off again, and no memo
                // is indexed here, so extras set by hand need not be within the search's steps.
                laid =
                    StationKinds(continuous, continuous.diameter - extra->diameter, extra->count);
            }
        }
        const std::span<const Kind> kinds = laid.all();
        bars.arrangement = arrangementOf(kinds);
        bars.outcome = designOutcome(bars.arrangement, bars.asked());
        bars.layers = layerSplit(kinds, requirement.face);
        // The checks need to know which layer each bar lies in, so without a split there are none;
        // the missing split itself makes the station fail below.
        if (bars.layers) {
            bars.checks = faceChecks(laidBars(kinds, *bars.layers), requirement.face,
                                     requirement.height, bars.asked(), true);
        }
        bars.fails = !bars.outcome || bars.outcome->verdict == Verdict::Insufficient ||
                     !bars.layers || groupsOf(kinds) > ranking::groupCount ||
                     (bars.checks && !bars.checks->met());
        // More steel than needed is noted but does not fail the station.
        if (bars.outcome && bars.outcome->verdict == Verdict::Uneconomical) {
            bars.note = StationNote::ContinuousBarsGovern;
        }
    }
    return detail;
}

FaceDetail detailOf(const FaceRequirement& requirement, const Plan& plan)
{
    std::array<std::optional<BarSet>, stationCount> extras;
    for (std::size_t station = 0; station < stationCount; ++station) {
        extras.at(station) = plan.extraAt(station);
    }
    return detailOf(requirement, plan.continuous, extras);
}

} // namespace

FaceDetail LongitudinalDetailer::detail(const FaceRequirement& requirement,
                                        const FaceChoice& choice) const
{
    // Looked up once for the whole call: the lambda below holds this reference, so no other
    // section may be asked for before it is done.
    const Section& facts = section(requirement);
    const auto factsOf = [&facts](BarSet continuous, int step, int extra) {
        return facts.facts(continuous, step, extra);
    };
    const auto areaOf = [this](BarSet continuous, int step, int extra) {
        return providedArea(continuous, step, extra);
    };
    const Diameters allowed = allowedOf(requirement);
    std::vector<Plan> plans;
    for (int diameter = 1; diameter <= ranking::largestDiameterIndex; ++diameter) {
        if (!allows(allowed, diameter)) {
            continue;
        }
        for (int count = cornerBars; count <= largestPieces; ++count) {
            // A count that fits no layers may be followed by one that does:
            // three bars too wide for one layer, four in two of two.
            const BarSet continuous{diameter, count};
            if (!factsOf(continuous, 0, 0).fits) {
                continue;
            }
            const auto options = optionsWith(requirement, allowed, continuous, factsOf, areaOf);
            const std::optional<Plan> plan =
                options ? bestPlan(requirement, continuous, *options) : std::nullopt;
            if (!plan) {
                continue;
            }
            plans.push_back(*plan);
            // More continuous bars than carry every station alone add steel
            // and make nothing better.
            if (plan->bars == count) {
                break;
            }
        }
    }
    std::sort(plans.begin(), plans.end(),
              [](const Plan& a, const Plan& b) { return a.rank() < b.rank(); });

    FaceDetail detail;
    if (choice.continuous) {
        const BarSet continuous = *choice.continuous;
        // Bars from the user are checked before the search, as a count or diameter out of range
        // would index the memo wrongly. When they are not possible they are still detailed, alone
        // and without extras, so the result shows what fails.
        const bool possible = allows(allowed, continuous.diameter) &&
                              continuous.count >= cornerBars && continuous.count <= largestPieces;
        const auto options = possible
                                 ? optionsWith(requirement, allowed, continuous, factsOf, areaOf)
                                 : std::nullopt;
        const std::optional<Plan> plan =
            options ? bestPlan(requirement, continuous, *options) : std::nullopt;
        if (plan) {
            detail = detailOf(requirement, *plan);
        } else {
            detail = detailOf(
                requirement, continuous,
                possible ? bestEffortExtras(requirement, allowed, continuous, factsOf, areaOf)
                         : std::array<std::optional<BarSet>, stationCount>{});
        }
    } else if (!plans.empty()) {
        // The rank wraps round, so a caller can keep counting up: with 7 plans, rank 9 shows the
        // one at index 2. The list is not empty here, so the remainder is defined.
        detail = detailOf(requirement, plans.at(choice.rank % plans.size()));
    } else {
        detail = detailOf(requirement, {}, {});
        // Tells apart a face with no usable diameter from one where diameters exist but no
        // arrangement of them gives a plan.
        detail.stop = allowed.none() ? DetailStop::NoDiameters : DetailStop::TooMuchSteel;
    }
    if (choice.extrasGiven() && detail.stop == DetailStop::None) {
        std::array<std::optional<BarSet>, stationCount> extras;
        for (std::size_t station = 0; station < stationCount; ++station) {
            const std::optional<ExtraBars>& chosen = detail.stations.at(station).extra;
            // What the user set comes first, then what the detailing chose, then nothing. A count
            // of 0 set by hand thus removes the chosen extras, while an unset station keeps them.
            const BarSet extra = choice.extras.at(station).value_or(
                chosen ? chosen->bars : BarSet{detail.continuous.diameter, 0});
            if (extra.count > 0) {
                extras.at(station) = extra;
            }
        }
        // Built again as a whole, as the changed extras alter the weight, layers, checks and
        // failures, not the bars alone.
        detail = detailOf(requirement, detail.continuous, extras);
    }
    // Set last, since the detail may have been replaced above. It counts the ranked plans even
    // when the user gave the continuous bars.
    detail.count = plans.size();
    return detail;
}

FaceDetail LongitudinalDetailer::detailTop(const BeamDemand& beam, const BeamFace& settings,
                                           const FaceChoice& choice) const
{
    return detail(topRequirement(beam, settings), choice);
}

FaceDetail LongitudinalDetailer::detailBottom(const BeamDemand& beam, const BeamFace& settings,
                                              const FaceDetail& top, const FaceChoice& choice) const
{
    // Needs the top as finally detailed, hand-set extras included: its provided ends set the
    // bottom's least areas, so a change to the top calls for the bottom to be detailed again.
    return detail(bottomRequirement(beam, settings, top), choice);
}

} // namespace core
