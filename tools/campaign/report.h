// What the bot's runs say about the balance: the figures, the targets, and the table and plot for the documentation.
#pragma once

#include <span>

#include "campaign/records.h"

namespace campaign {

// One line for each target that the run misses. The opening is easy and quick on purpose, so only a `whole` run can
// win too often, and only there do the tutorial's battles count as short.
std::vector<std::string> MissedTargets(const Run& run, bool whole);
// Markdown: a row for each run, then one for each fifty levels of them all.
std::string BalanceTables(std::span<const Run> runs);
// SVG: both armies' strength and the battles' lengths over the campaign.
std::string BalancePlot(std::span<const Run> runs);

}  // namespace campaign
