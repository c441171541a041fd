// Each panel record is written once, as a field list X(type, name, initial):
// the list declares the fields with their initial image and drives the
// serialiser, so the record and its document member keep the same order and
// names.
#pragma once

#define TORVIK_PANEL_FIELD_DECLARE(type, name, initial) type name = initial;

// Adds one member per field to the local `object` from the local `record`.
#define TORVIK_PANEL_FIELD_TO_JSON(type, name, initial) JsonDocument::Add(object, #name, record.name);
