// The program's resources folder, where scripts find winres.h. It is compiled on its own so that the
// folder's path, which differs between clones, keeps only this file out of the compiler cache.
extern const char* const kResourcesFolder = PELLIDOR_RESOURCES_DIR;
