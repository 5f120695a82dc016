#pragma once

// Start-up steps of the core, for every program that links it: the application, its tests,
// benchmarks and helper processes.

// Registers the compiled-in resource trees (icons, style sheet, catalogues). They live in a static
// library, from which the linker takes only what is named: Q_INIT_RESOURCE here names them.
void registerResources();

// Registers the item pointer and list types that travel in queued signals.
void registerMetaTypes();
