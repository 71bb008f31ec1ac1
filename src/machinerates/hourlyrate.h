#pragma once

#include "common/indexedarray.h"

#include <QString>

namespace tarvin {

// The five shift models of a machine cost record, 1 to 5.
inline constexpr int kShiftModels = 5;
template<typename T>
using PerShiftModel = IndexedArray<T, 1, kShiftModels>;

// What a machine cost record (table Maschinenkosten) gives the hourly-rate
// calculation, as the database holds it: single-precision numbers, 0 for none.
struct MachineCostInputs
{
    float Grundpreis = 0;                        // G
    IndexedArray<float, 1, 4> Zusatzkosten{};    // Z1..Z4
    float Zinsen = 0;                            // p, % per year
    float Flaeche = 0;                           // A, m²
    float Miete = 0;                             // M, per area unit and month
    IndexedArray<float, 1, 2> FixZusatzkosten{}; // F1, F2, per year
    float Stromanschlusswert = 0;                // P, kW
    float Stromanteil = 0;                       // s, %
    float Strompreis = 0;                        // e, per kWh
    float WasserPreis = 0;                       // w, per m³
    float WasserMenge = 0;                       // q, m³ per hour
    float Wartung = 0;                           // W
    IndexedArray<float, 1, 2> VarZusatzkosten{}; // V1, V2, per hour
    PerShiftModel<float> Abschreibungsjahre{};   // N_j
    PerShiftModel<float> Stunden{};              // H_j, operating hours per year
};

// Everything the detail sheet shows of a record and the transfer writes: the
// steps that the calculation program keeps in single precision (investment, fixed
// costs per year, full rate) are singles, the others doubles.
struct HourlyRates
{
    float Investment = 0;                  // I
    double InterestPerYear = 0;            // Zb
    PerShiftModel<double> DepreciationRate{}; // r_j, % per year
    PerShiftModel<double> DepreciationPerYear{}; // D_j
    double RentPerYear = 0;                // R
    PerShiftModel<float> FixedPerYear{};   // K_j
    PerShiftModel<double> FixedPerHour{};  // k_j
    double PowerPerHour = 0;               // E
    double WaterPerHour = 0;               // Wa
    PerShiftModel<double> MaintenancePerHour{};
    PerShiftModel<double> VariablePerHour{}; // v_j
    PerShiftModel<float> FullRate{};       // f_j

    // The rates as the sheet shows them and the transfer writes them: exactly three
    // decimals, locale-independent, with a leading zero ("0.500", "13.200").
    QString variableText(int shiftModel) const;
    QString fullText(int shiftModel) const;
};

// The hourly rates of one record. maintenanceIsPercent (WartungskostenProzent 1):
// Wartung is a percentage per year of the base price, spread over the operating
// hours; otherwise an amount per hour.
HourlyRates CalculateHourlyRates(const MachineCostInputs &inputs, bool maintenanceIsPercent);

// A rate with exactly three decimals in the locale-independent form.
QString RateText(double rate);

} // namespace tarvin
