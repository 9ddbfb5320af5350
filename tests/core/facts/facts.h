#pragma once
#include <vector>

// One checked fact about a catalogue row. A null Name or a zero Factor leaves
// that field unchecked; RelTol 0 asks for the exact double.
struct UnitFact {
    int Category;
    int Row;
    const char *Name;
    double Factor;
    double RelTol;
    const char *Source; // where the figure comes from, for the reader
};

extern const std::vector<UnitFact> TimeFacts, CompFacts, SpeedFacts, GraphFacts, SizeFacts, SizeBFacts, SizeCFacts,
    MassFacts, Mass0Facts, AreaFacts, BulkFacts, ShortFacts;

// One definition per row of each linear table, in row order (facts/definitions.cpp).
extern const std::vector<const char *> TimeDefinitions, MoneyDefinitions, SizeDefinitions, SizeADefinitions,
    SizeBDefinitions, SizeDDefinitions, SizeCDefinitions, SoundDefinitions, CompDefinitions, MassDefinitions,
    Mass0Definitions, MassADefinitions, PaperDefinitions, PieceDefinitions, BulkDefinitions, AreaDefinitions,
    SpeedDefinitions, GraphDefinitions, AngleDefinitions;

// Rows that name one unit; their factors agree within RelTol (0 = exactly).
struct SameUnitRow {
    int Category;
    int Row;
    const char *Name;
};
struct SameUnit {
    std::vector<SameUnitRow> Rows;
    double RelTol;
    const char *Unit;
};
extern const std::vector<SameUnit> SameUnits;

// A unit defined as a whole number of another's, or a whole fraction of it:
// Row = Count × Of when Divide is false, Of / Count when it is true.
struct UnitPart {
    SameUnitRow Row;
    SameUnitRow Of;
    int Count;
    bool Divide;
    const char *Unit;
};
extern const std::vector<UnitPart> UnitParts;
