// kvdtool merge: a three-way merge of map documents cell by cell, fit to be
// git's merge driver.
#pragma once

#include "app/kvdtool_usage.h"

// Gives 0 for a clean merge, 1 with conflicts (the merge is written all the
// same, unless --list asks for the conflicts alone), 2 for trouble.
int RunMerge(const Arguments& arguments);
