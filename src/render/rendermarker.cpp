// Placeholder translation unit until the painter lands.
