package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.nio.file.Files;
import java.nio.file.Path;
import org.junit.Test;

/** Each bundled example sheet against its expected document, byte for byte. */
public class GoldenTest {
  @Test
  public void everyDeliverableRepliesToItsExampleExactlyAsExpected() {
    for (Deliverable d : Deliverable.values()) {
      Path expected = Host.ROOT.resolve("examples").resolve(d.name()).resolve("expected.json");
      assertTrue(d + " has no expected.json", Files.exists(expected));
      String reply = Host.call(d, Host.example(d, "answers.json"), Host.example(d, "template.json"));
      assertEquals(d.name(), Host.read(expected), reply);
    }
  }
}
