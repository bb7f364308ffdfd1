// A library that needing_module.c links to, and that the loader cannot find: its
// folder is not on the module's search path.
int vistrelle_test_needed(void) {
  return 7;
}
