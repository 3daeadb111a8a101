package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.nio.charset.StandardCharsets;

/** Arguments a deliverable must refuse with the console line and the error reply. */
public final class Unusable {
  private Unusable() {}

  /** Each template gets the error reply; the first one, in a child JVM, also the console line. */
  public static void templates(Deliverable deliverable, String answers, String... templates) throws Exception {
    for (String t : templates) assertEquals(t, Host.ERROR_REPLY, Host.call(deliverable, answers, t));
    String out = new String(ConsoleTest.stdout(deliverable.name(), answers, templates[0]), StandardCharsets.UTF_8);
    assertEquals(ConsoleTest.CONSOLE_LINE + Host.ERROR_REPLY + "\n", out);
  }
}
