/*
 * Computes the hourly rates of a machine cost record from its inputs alone. Costs that do not
 * depend on the shift model come first; the loop then adds depreciation and maintenance for each
 * of the five models and divides yearly costs by that model's hours. RateText() gives the finished
 * rates their one text form.
 */
#include "hourlyrate.h"

namespace tarvin {

QString RateText(double rate) { return QString::number(rate, 'f', 3); }

QString HourlyRates::variableText(int shiftModel) const { return RateText(VariablePerHour[shiftModel]); }

QString HourlyRates::fullText(int shiftModel) const { return RateText(FullRate[shiftModel]); }

HourlyRates CalculateHourlyRates(const MachineCostInputs &in, bool maintenanceIsPercent)
{
    HourlyRates rates;
    double investment = in.Grundpreis;
    for (const float item : in.Zusatzkosten)
        investment += item;
    // Rounded to single precision before anything is derived from it, so interest and depreciation
    // start from the rounded sum.
    rates.Investment = float(investment);
    const double total = rates.Investment;
    // Interest on half the investment.
    rates.InterestPerYear = double(in.Zinsen) * (total * 0.5) / 100;
    rates.RentPerYear = 12 * double(in.Miete) * double(in.Flaeche);
    // 20 kW at a share of 50 % and 0.30 per kWh cost 3 per hour.
    rates.PowerPerHour = double(in.Stromanteil) * (double(in.Strompreis) * double(in.Stromanschlusswert)) / 100;
    rates.WaterPerHour = double(in.WasserMenge) * double(in.WasserPreis);
    const double fixedItems = double(in.FixZusatzkosten[1]) + double(in.FixZusatzkosten[2]);
    const double variableItems = double(in.VarZusatzkosten[1]) + double(in.VarZusatzkosten[2]);
    for (int j = 1; j <= kShiftModels; ++j) {
        const double years = in.Abschreibungsjahre[j];
        const double hours = in.Stunden[j];
        // 8 years give 12.5 % per year; 0 years means no depreciation instead of a division by
        // zero.
        rates.DepreciationRate[j] = years != 0 ? 100 / years : 0;
        rates.DepreciationPerYear[j] = rates.DepreciationRate[j] * total / 100;
        rates.FixedPerYear[j] = float(rates.InterestPerYear + rates.DepreciationPerYear[j] + rates.RentPerYear + fixedItems);
        rates.FixedPerHour[j] = hours != 0 ? rates.FixedPerYear[j] / hours : 0;
        // As a percentage it is one of the base price, not of the investment.
        rates.MaintenancePerHour[j] = !maintenanceIsPercent ? double(in.Wartung)
                                      : hours > 0          ? double(in.Wartung) / 100 * double(in.Grundpreis) / hours
                                                           : 0;
        rates.VariablePerHour[j] =
            rates.PowerPerHour + rates.WaterPerHour + rates.MaintenancePerHour[j] + variableItems;
        // Without operating hours the full rate is 0, even where variable costs exist.
        rates.FullRate[j] = hours > 0 ? float(rates.FixedPerYear[j] / hours + rates.VariablePerHour[j]) : 0;
    }
    return rates;
}

} // namespace tarvin
