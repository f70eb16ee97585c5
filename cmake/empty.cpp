// Keeps header-only modules valid library targets.
