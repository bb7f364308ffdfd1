// A module whose library is missing where it is loaded.
int vistrelle_test_needed(void);

int vistrelle_test_answer(void) {
  return vistrelle_test_needed() * 6;
}
