// The one realistic rig that tests share: a land rig with a top drive over a
// vertical 10,000 ft well, 9-5/8 in casing to 6,000 ft, 8-1/2 in open hole,
// 10.0 ppg mud and a gas sand at 9,850 ft.
#pragma once

namespace ReferenceRig {

// Fills data.Configuration, CReservoirVariables::Reservoir and
// CShoeVariables::Shoe (the two module records get the same values as their
// Configuration copies). Every list is sized to exactly its count.
void Load();

// Writes "Bit_Database.TXT" (all thirteen bit classes) into the current
// working directory; false when the file cannot be written.
bool WriteBitDatabase();

}  // namespace ReferenceRig
