// A module for the module loader's tests.
int vistrelle_test_answer(void) {
  return 42;
}
