// The unit that the precompiled header is built with.
