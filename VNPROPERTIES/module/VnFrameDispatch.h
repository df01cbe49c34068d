#pragma once
// How the frame lists a class's levels, which no extension calls: the static rows, the adjustments and the rows they
// find; and the module's start and stop of the translation cache.
#include "module/VnPropertyPE.h"

// Starts and ends the translation cache with the module's life.
void vnStartTranslationCache();
void vnStopTranslationCache();

namespace vnframe {
// How far a request reached a class's level: not at all (another requested class, or no container), for an
// object of another class, or for an object of the class.
enum class LevelReach { kNone, kOtherObject, kObject };
// Builds the level's static rows once and adds them when the object matches the class.
LevelReach addStaticNames(const Level& level, CVnPropertiesContainer* container, const OdRxClass* objectClass,
                          const OdRxClass* requestedClass, bool flag);
// The adjustments that concern the class's shared rows and the list whatever the object: masks and answers.
void adjustLevel(const Level& level, CVnPropertiesContainer* container, LevelReach reach);
// The adjustments of the object's rows, before the level's dynamic rows.
void adjustRows(const Level& level, OdDbObject* object, CVnPropertiesContainer* container);
// The static row with these keys of this level or the nearest one above that declares it, while the container holds
// it; or null.
CVnPropertyDescriptionImpl* declaredRow(const Level& level, CVnPropertiesContainer* container, const char* category,
                                        const char* name);
}  // namespace vnframe
