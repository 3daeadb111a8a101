package scales.bench;

/** The JNI floor: a deliverable's conversions in and out, without its core. */
final class BridgeFloor {
  /** As an embedded-option deliverable converts: String.getBytes and new String. */
  native String embeddedFloor(String jsonArray, String resultJson);

  /** As a template-option deliverable converts: UTF-16 to UTF-8 and NewStringUTF. */
  native String templateFloor(String jsonArray, String resultJson);

  /** Processor time per call of the deliverable's core alone, over that many calls; -1 if none. */
  native double coreNs(String deliverable, String jsonArray, String resultJson, int calls);
}
