/*
 * Finds members of CalcConfig by name at run time, so that a text such as
 * Waehrungsumrechnung[3].Faktor=1.5 can be stored in the record. Templates derive index ranges and
 * accessors from pointers to members, and one table lists the results. An assignment is split at
 * its equals sign, its left side parsed into a path, looked up, checked and turned into an
 * accessor that writes the value. The table and its name index are local statics, built on first
 * use and then left unchanged. Accessors check no ranges, so a path has to pass the lookup first.
 */
#include "calcconfigmembers.h"

#include <QHash>
#include <QRegularExpression>

#include <type_traits>
#include <utility>

namespace tarvin {
namespace {

// The index ranges of a member and the way down to one element of it.
template<typename T>
struct Shape
{
    using Leaf = T;
    // A type that is no IndexedArray ends the recursion: it adds no range, and at() returns the
    // value itself without reading the index pointer, which by then may point past the last index.
    static QList<IndexRange> ranges() { return {}; }
    template<typename Value>
    static Value &at(Value &value, const int *) { return value; }
};

// Each array level contributes one range and uses up one index. For a member with the ranges
// [0..41][1..14] and the indexes {3, 5}, the outer level takes array[3], the inner one takes [5]
// of that, and the plain type below returns the element.
template<typename T, int First, int Last>
struct Shape<IndexedArray<T, First, Last>>
{
    using Leaf = typename Shape<T>::Leaf;
    // The range of this level comes before those of the element type, which makes the list
    // outermost first, the same order in which at() consumes the indexes.
    static QList<IndexRange> ranges() { return QList<IndexRange>{{First, Last}} + Shape<T>::ranges(); }
    template<typename Array>
    static auto &at(Array &array, const int *index) { return Shape<T>::at(array[*index], index + 1); }
};

// The type of the expression is a reference to the member, so the reference and any const are
// stripped; otherwise the Shape specialisation for arrays would not match.
template<auto Member>
using MemberType = std::remove_cvref_t<decltype(std::declval<CalcConfig &>().*Member)>;
template<auto Member>
using LeafOf = typename Shape<MemberType<Member>>::Leaf;

template<typename Leaf>
using LeafField = std::pair<QString, MemberAccess<Leaf>>;

// The lambda takes its leaf by auto & so that one body serves both the writable and the const
// access to the field.
template<typename Leaf, typename T>
LeafField<Leaf> field(T Leaf::*member, const char *name)
{
    return {QString::fromLatin1(name),
            MakeMemberAccess<Leaf>([member](auto &leaf) { return &(leaf.*member); })};
}

// Joins two steps for each field: Shape goes from the record down to one array element, and the
// field's own accessor goes from that element to the value. The member pointer is a template
// argument, so the lambdas need not capture it.
template<auto Member>
CalcConfigMember record(const char *name, const QList<LeafField<LeafOf<Member>>> &fields)
{
    using MemberShape = Shape<MemberType<Member>>;
    CalcConfigMember result{QString::fromLatin1(name), MemberShape::ranges(), {}};
    // inLeaf is captured by copy-initialisation: clang 14 cannot capture a structured binding.
    for (const auto &[fieldName, inLeaf] : fields) {
        // Binds the indexes first and the record later. The list is captured by value, so the
        // accessor stays usable after the caller's path is gone and constData() points into its
        // own copy. Shape::at reads one index per array level through that raw pointer, so the
        // list must already have the right length.
        result.fields.append({fieldName, [inLeaf = inLeaf](const QList<int> &indexes) {
            return MemberAccess<CalcConfig>{
                [inLeaf, indexes](CalcConfig &config) {
                    return inLeaf.ref(MemberShape::at(config.*Member, indexes.constData()));
                },
                [inLeaf, indexes](const CalcConfig &config) {
                    return inLeaf.cref(MemberShape::at(config.*Member, indexes.constData()));
                }};
        }});
    }
    return result;
}

// A member without named fields gets a single field with an empty name that leads to the element
// itself. Lookups therefore need no special case: the path Kalkulationsbasis has an empty field
// part and matches this entry, while isRecord() is false.
template<auto Member>
CalcConfigMember plain(const char *name)
{
    using Leaf = LeafOf<Member>;
    return record<Member>(name, {{QString(), MakeMemberAccess<Leaf>([](auto &leaf) { return &leaf; })}});
}

// Takes the member by value and hands it back changed, so that it can wrap an entry inside the
// initialiser list of buildMembers.
CalcConfigMember listedByLastIndex(CalcConfigMember member)
{
    member.listedByLastIndex = true;
    return member;
}

// The name is written once, where the member is named.
#define TARVIN_PLAIN(name) plain<&CalcConfig::name>(#name)
// The variable arguments land inside braces and so become the field list of record(); their order
// is the order in which error messages name the fields.
#define TARVIN_RECORD(name, ...) record<&CalcConfig::name>(#name, {__VA_ARGS__})
#define TARVIN_FIELD(Record, name) field(&Record::name, #name)

// The order of the entries is the order callers see in CalcConfigMembers(), so a new member
// belongs at its place in the record, not at the end. The short aliases serve the field macros,
// which need a type name in front of the field.
QList<CalcConfigMember> buildMembers()
{
    using W = WaehrungsumrechnungEintrag;
    using PF = ProjektFeldEintrag;
    using BF = BaugruppenFeldEintrag;
    using M = MaschinenVorgabe;
    using K = KlassenEintrag;
    using S = SonderkostenEintrag;
    using E = EntwicklungskostenEintrag;
    using R = RuestZusatzkostenEintrag;
    return {
        TARVIN_PLAIN(Kalkulationsbasis),
        TARVIN_PLAIN(WaehrungsEinheit),
        TARVIN_PLAIN(FertigungskostenFlexibel),
        TARVIN_PLAIN(AngebotsNummerTeil),
        TARVIN_PLAIN(AngebotsNummerFlag),
        TARVIN_PLAIN(GewichtsEinheit),
        TARVIN_PLAIN(LokalesLaufwerk),
        TARVIN_PLAIN(AngebotsNummerVergabe),
        TARVIN_PLAIN(VariantenAutolisten),
        TARVIN_PLAIN(MaxVariantenNummer),
        TARVIN_PLAIN(FreigabeDatenbanktabellen),
        TARVIN_PLAIN(FreigabeDatenaktualisierung),
        TARVIN_PLAIN(Dezimaltrennung),
        TARVIN_PLAIN(TausenderTrennung),
        TARVIN_RECORD(Waehrungsumrechnung, TARVIN_FIELD(W, IstWaehrung), TARVIN_FIELD(W, Faktor),
                      TARVIN_FIELD(W, ZielWaehrung)),
        TARVIN_PLAIN(TabellenLayoutSpeichern),
        TARVIN_PLAIN(SpezielleGridVorgaben),
        TARVIN_PLAIN(Eurokonvertierung),
        TARVIN_PLAIN(E101StandardLayout),
        TARVIN_PLAIN(E101Eingabezeilen),
        TARVIN_PLAIN(EinBlattLayout),
        TARVIN_PLAIN(EinBlattText),
        TARVIN_PLAIN(EinBlattLinienFarbe),

        TARVIN_RECORD(ProjektFeld, TARVIN_FIELD(PF, Flag), TARVIN_FIELD(PF, Text1),
                      TARVIN_FIELD(PF, Text2), TARVIN_FIELD(PF, Anzeigen)),
        TARVIN_RECORD(BaugruppenFeld, TARVIN_FIELD(BF, Text1), TARVIN_FIELD(BF, Text2),
                      TARVIN_FIELD(BF, Flag), TARVIN_FIELD(BF, Anzeigen)),
        TARVIN_PLAIN(BegleitdatenReihenfolge),
        TARVIN_PLAIN(BegleitdatenIndividuell),

        TARVIN_PLAIN(MaterialkostenVorgabe1),
        TARVIN_PLAIN(MaterialkostenVorgabe2),
        TARVIN_PLAIN(GKKaufteileIndividuell),
        TARVIN_RECORD(Maschine, TARVIN_FIELD(M, Wert1), TARVIN_FIELD(M, Text), TARVIN_FIELD(M, Wert2),
                      TARVIN_FIELD(M, Wert3)),
        TARVIN_PLAIN(RuestSpritzText),
        TARVIN_PLAIN(RuestSpritzWert),
        TARVIN_PLAIN(RuestSpritzReihe),
        TARVIN_PLAIN(RuestSpritzVorgabe),
        TARVIN_PLAIN(RuestSpritzZusatzwert),
        TARVIN_PLAIN(Spritzgiessmaschinen3Einblenden),
        TARVIN_PLAIN(FreigabeMaschinenstundensatz),
        TARVIN_PLAIN(FertigungAnzahl),
        TARVIN_PLAIN(FertigungVorgabe),
        TARVIN_RECORD(FertigungKlasse, TARVIN_FIELD(K, Text), TARVIN_FIELD(K, Wert1),
                      TARVIN_FIELD(K, Wert2)),
        TARVIN_PLAIN(FertigungszeitEingabe),
        TARVIN_PLAIN(StundenProTag),
        TARVIN_PLAIN(TageProMonat),
        TARVIN_PLAIN(NacharbeitAnzahl),
        TARVIN_PLAIN(NacharbeitVorgabe),
        TARVIN_RECORD(NacharbeitKlasse, TARVIN_FIELD(K, Text), TARVIN_FIELD(K, Wert1),
                      TARVIN_FIELD(K, Wert2)),
        TARVIN_PLAIN(SonderkostenAnzahl),
        TARVIN_PLAIN(SonderkostenVorgabe),
        TARVIN_RECORD(SonderkostenKlasse, TARVIN_FIELD(S, Text), TARVIN_FIELD(S, Wert1),
                      TARVIN_FIELD(S, Wert2), TARVIN_FIELD(S, Wert3)),
        TARVIN_PLAIN(EntwicklungskostenAnzahl),
        TARVIN_PLAIN(EntwicklungskostenVorgabe),
        TARVIN_RECORD(EntwicklungskostenPosten, TARVIN_FIELD(E, Text), TARVIN_FIELD(E, Prozent)),
        TARVIN_PLAIN(VersandkostenAnzahl),
        TARVIN_PLAIN(VersandkostenVorgabe),
        TARVIN_PLAIN(VersandkostenText),
        TARVIN_PLAIN(WerkzeugkostenAnzahl),
        TARVIN_PLAIN(WerkzeugkostenVorgabe),
        TARVIN_PLAIN(WerkzeugkostenText),
        TARVIN_PLAIN(ZuschlagWert1),
        TARVIN_PLAIN(ZuschlagWert2),
        TARVIN_PLAIN(ZuschlagWert3),
        TARVIN_PLAIN(ZuschlagWert4),
        TARVIN_PLAIN(ZuschlagMatrix),
        TARVIN_PLAIN(ZuschlagVorgabe),
        TARVIN_PLAIN(GewinnArt),
        TARVIN_PLAIN(ZuschlagText),
        TARVIN_PLAIN(OptionDBin100),
        TARVIN_PLAIN(ProduktionsStunden),
        TARVIN_PLAIN(ProduktionsTage),
        TARVIN_PLAIN(ProduktionsVorgabeFlag),
        TARVIN_PLAIN(RuestkostenPauschal),
        TARVIN_PLAIN(WartungskostenProzent),
        TARVIN_PLAIN(PlantComponent),
        TARVIN_PLAIN(ZrnLink),
        TARVIN_PLAIN(GewinnBezeichnung),
        TARVIN_PLAIN(RuestenPersonenanteilMinuten),
        TARVIN_PLAIN(RuestenZusatzkosten),
        TARVIN_RECORD(RuestZusatzkosten, TARVIN_FIELD(R, Text), TARVIN_FIELD(R, Wert1),
                      TARVIN_FIELD(R, Wert2)),
        TARVIN_PLAIN(GemeinkostenPersonalanteil),
        TARVIN_PLAIN(Maschinenauslastung),
        TARVIN_PLAIN(RgkZusatzmaterialAus),

        TARVIN_PLAIN(IndividualDialogName),
        TARVIN_PLAIN(IndividualDialogAnzahl),
        listedByLastIndex(TARVIN_PLAIN(IndividualDialogZeile)),
        TARVIN_PLAIN(IndividualErgebnisText),

        TARVIN_PLAIN(ImportDatenFormat),
        TARVIN_PLAIN(ImportZuordnung1),
        TARVIN_PLAIN(ImportZuordnung2),
        TARVIN_PLAIN(ImportZuordnung3),
        TARVIN_PLAIN(ImportZuordnung4),
        TARVIN_PLAIN(ImportZuordnung5),
        TARVIN_PLAIN(ImportZuordnung6),
        TARVIN_PLAIN(ImportSpalteStart),
        TARVIN_PLAIN(ImportSpalteEnde),
        TARVIN_PLAIN(ImportSondereinstellung),

        TARVIN_PLAIN(SonderoptionBrakwel),
        TARVIN_PLAIN(VariantenSelektionText),
        TARVIN_PLAIN(VariantenSonderfeld),
        TARVIN_PLAIN(LetzteNeurechnung),
        TARVIN_PLAIN(VariantenBeschreibung),

        TARVIN_PLAIN(WaehrungsKuerzel),
    };
}

#undef TARVIN_PLAIN
#undef TARVIN_RECORD
#undef TARVIN_FIELD

// Maps each name to its position in the table. The table must exist first, which the call to
// CalcConfigMembers() inside the initialiser ensures. Should a name be listed twice, the later
// entry would win.
const QHash<QString, qsizetype> &memberIndex()
{
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byName;
        const QList<CalcConfigMember> &members = CalcConfigMembers();
        for (qsizetype i = 0; i < members.size(); ++i)
            byName.insert(members[i].name, i);
        return byName;
    }();
    return index;
}

// "IndividualDialogZeile[0..41][1..14]"
QString pattern(const CalcConfigMember &member)
{
    QString text = member.name;
    for (const IndexRange &range : member.indexes)
        text += QStringLiteral("[%1..%2]").arg(range.first).arg(range.last);
    return text;
}

// Returns an empty string when the path fits. IndividualDialogZeile[0][15] yields
// "IndividualDialogZeile[0][15]: the member is IndividualDialogZeile[0..41][1..14]".
QString indexError(const CalcConfigMember &member, const MemberPath &path)
{
    // The count is compared first and ends the loop at once when it differs; without that, a path
    // with too many indexes would read past the member's ranges.
    bool inRange = path.indexes.size() == member.indexes.size();
    for (qsizetype i = 0; inRange && i < path.indexes.size(); ++i)
        inRange = member.indexes[i].contains(path.indexes[i]);
    if (inRange)
        return {};
    return QStringLiteral("%1: the member is %2").arg(path.toString(), pattern(member));
}

QStringList fieldNames(const CalcConfigMember &member)
{
    QStringList names;
    for (const CalcConfigField &field : member.fields)
        names << field.name;
    return names;
}

// A path without a field has an empty name here, which finds the unnamed field of a plain member
// and nothing in a record. Null and empty strings compare equal, so it does not matter which of
// them the path holds.
const CalcConfigField *findField(const CalcConfigMember &member, const QString &name)
{
    for (const CalcConfigField &field : member.fields) {
        if (field.name == name)
            return &field;
    }
    return nullptr;
}

// Called after the field search has failed, for either of two reasons. A plain member was given a
// field, or a record got none or an unknown one: Waehrungsumrechnung[3] alone is answered with the
// list IstWaehrung, Faktor, ZielWaehrung.
QString fieldError(const CalcConfigMember &member, const MemberPath &path)
{
    if (!member.isRecord())
        return QStringLiteral("%1 has no fields").arg(member.name);
    return QStringLiteral("%1 needs one of the fields %2")
        .arg(path.toString(), fieldNames(member).join(QLatin1String(", ")));
}

} // namespace

std::optional<MemberPath> MemberPath::fromString(const QString &text)
{
    // Captures the name, the whole run of indexes and the optional field. A minus sign is accepted
    // here so that Name[-1] reaches the range check and is reported with the permitted ranges
    // instead of as a malformed name.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([A-Za-z_]\w*)((?:\[-?\d+\])*)(?:\.([A-Za-z_]\w*))?$)"));
    // A repeated group keeps just its last match, so the run "[0][3]" is captured as one text
    // above and split into 0 and 3 with this second pattern.
    static const QRegularExpression indexPattern(QStringLiteral(R"(\[(-?\d+)\])"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    MemberPath path(match.captured(1), {}, match.captured(3));
    for (const QRegularExpressionMatch &index : indexPattern.globalMatch(match.captured(2))) {
        bool ok = false;
        // toInt fails on digits too large for an int, such as [99999999999]; the whole text then
        // counts as no path.
        path.indexes << index.captured(1).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return path;
}

// The reverse of fromString, though numbers come out in plain form: Name[007] is written as
// Name[7].
QString MemberPath::toString() const
{
    QString text = name;
    for (int index : indexes)
        text += QLatin1Char('[') + QString::number(index) + QLatin1Char(']');
    if (!field.isEmpty())
        text += QLatin1Char('.') + field;
    return text;
}

const QList<CalcConfigMember> &CalcConfigMembers()
{
    static const QList<CalcConfigMember> members = buildMembers();
    return members;
}

// Checks name, indexes and field in that order and reports the first failure. On failure the
// access part is empty, so callers have to test error before using it.
MemberLookup FindCalcConfigMember(const MemberPath &path)
{
    const auto found = memberIndex().constFind(path.name);
    if (found == memberIndex().constEnd())
        return {{}, QStringLiteral("%1 is no member of the calculation configuration").arg(path.name)};
    const CalcConfigMember &member = CalcConfigMembers()[*found];
    if (const QString error = indexError(member, path); !error.isEmpty())
        return {{}, error};
    const CalcConfigField *field = findField(member, path.field);
    if (!field)
        return {{}, fieldError(member, path)};
    // The indexes have passed indexError by now, as at() requires.
    return {field->at(path.indexes), {}};
}

namespace {

// For failures found before the record is touched, when the text or its path is at fault and not
// the value.
AssignmentResult usageError(const QString &message) { return {AssignmentStatus::UsageError, message}; }

} // namespace

AssignmentResult AssignCalcConfigValue(CalcConfig &config, const QString &assignment)
{
    // The first equals sign divides the text, so later ones belong to the value: X=a=b gives the
    // name X and the value a=b. Neither side is trimmed, and a blank before the sign makes the
    // name invalid.
    const qsizetype equals = assignment.indexOf(QLatin1Char('='));
    if (equals < 0)
        return usageError(QStringLiteral("%1: NAME=VALUE expected").arg(assignment));
    const QString name = assignment.left(equals);
    const std::optional<MemberPath> path = MemberPath::fromString(name);
    if (!path)
        return usageError(QStringLiteral("%1: not a member name such as Name, Name[1] or Name[1].Field").arg(name));
    const MemberLookup found = FindCalcConfigMember(*path);
    if (!found.error.isEmpty())
        return usageError(found.error);
    const QString value = assignment.mid(equals + 1);
    switch (AssignMemberValue(found.access.ref(config), value)) {
    case ValueFit::Taken:
        return {};
    case ValueFit::NotANumber:
        // Both texts go into one arg() call, which replaces the markers in a single pass; chained
        // calls would also replace a %2 that the user typed inside the value.
        return {AssignmentStatus::ValueError,
                QStringLiteral("%1: the value \"%2\" is not a number in the form 12.5, -3 or 1E+16").arg(name, value)};
    case ValueFit::OutOfRange:
        break;
    }
    return {AssignmentStatus::ValueError,
            QStringLiteral("%1: the value %2 is outside the range of the member's type").arg(name, value)};
}

} // namespace tarvin
