#pragma once

// Every public header of the engine's fields floor, for game code that uses the floor as a whole.

#include "engine/fields/AssetKind.h"
#include "engine/fields/AssetRef.h"
#include "engine/fields/EnumNames.h"
#include "engine/fields/FieldTable.h"
#include "engine/fields/FieldTableFwd.h"
#include "engine/fields/ReferenceAccessOf.h"
#include "engine/fields/ShortTypeName.h"
#include "engine/fields/TemplateHandle.h"
#include "engine/fields/ValueVisitor.h"
#include "engine/fields/VisitValue.h"
