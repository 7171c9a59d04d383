// Intentionally empty: stands in for a layer that has no sources yet.
