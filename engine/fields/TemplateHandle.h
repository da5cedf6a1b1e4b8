#pragma once

// A field naming an object template by content path; the loader hands it the factory that builds the
// template, so the component can instantiate it without a loader of its own.

#include "engine/fields/AssetRef.h"
